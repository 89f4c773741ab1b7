// Fairy Harp
object { Block(<0, 0, 0>, <.66, .1, .4>, .04) Lilac() }
object { Capsule(<-.3, .1, 0>, <-.36, 1.5, 0>, .05) Gold() }
object { Bend(<-.15, .12, 0>, <.2, .55, 0>, <.42, 1.15, 0>, .11, .06) Lilac() }
object { Bend(<-.36, 1.5, 0>, <0, 1.32, 0>, <.42, 1.17, 0>, .06, .06) Gold() }
object { Whorl(<-.36, 1.52, 0>, 6, .2, .11, 45) Rose() }
#for (I, 0, 4)
  object { Capsule(<-.2 + I * .11, .15 + I * .11, 0>, <-.2 + I * .11, 1.4 - I * .05, 0>, .009) Snow() }
#end
