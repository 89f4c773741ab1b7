// Wisteria Tree
object { Drum(<0, 0, 0>, .26, .34, .1) Teal() Gloss() }
object { Dome(<0, .24, 0>, <.28, .06, .28>) Leaf() }
object { Bend(<0, .2, 0>, <.14, .8, 0>, <-.03, 1.4, 0>, .09, .05) Walnut() }
object { Bush(<0, 0, 0>, .5) Lilac() scale <1, .6, 1> translate <0, 1.55, 0> }
#for (I, 0, 8)
  #for (J, 0, 3)
    object { Ball(<.42, 1.38 - J * .11 - mod(I, 2) * .07, 0>, .09 - J * .016) Tint(196 + J * 16, 172 + J * 14, 232) rotate <0, I * 40, 0> }
  #end
#end
