// A small rucksack.
#declare Pack = union { object { Block(<0, .58, .24>, <.15, .15, .09>, .07) Of(Gold) } union { Block(<0, .52, .32>, <.095, .055, .03>, .028) Block(<0, .69, .25>, <.152, .05, .095>, .045) Of(Bark) } }
#declare Necklace = union { #for (Side, -1, 1, 2) torus { .15, .016 rotate z * 90 scale <1.3, 1.1, 1.02> translate <Side * .105, .61, 0> } #end Of(Bark) }
