// Platform Bed
object { Legs(1.05, 1.15, .2, .07) Cocoa() }
object { Block(<0, .17, 0>, <2.5, .16, 2.76>, .06) Walnut() }
object { Block(<0, .3, 0>, <2.24, .28, 2.56>, .12) Cream() }
object { Block(<0, .27, -.38>, <2.34, .37, 1.9>, .14) Amber() }
object { Block(<0, .25, -.8>, <2.38, .41, .6>, .14) Stripes(z, .2, Teal(), Cream()) }
object { Block(<0, .27, .5>, <2.37, .39, .26>, .12) Snow() }
object { Block(<0, 1.15, 1.35>, <2.6, .1, .14>, .04) Walnut() }
#for (I, -6, 6)
  object { Block(<I * .2, .2, 1.35>, <.11, 1, .07>, .03) Walnut() }
#end
#for (Side, -1, 1, 2)
  object { Pad(<Side * .53, .68, .95>, <.9, .24, .5>, -16) Snow() }
#end
