// Cake Display
object { Block(<0, 0, 0>, <1.86, .55, .84>, .05) Stripes(x, .26, Blush(), Snow()) }
object { Block(<0, .52, 0>, <1.92, .07, .9>, .03) Wood() }
object { Block(<0, .59, 0>, <1.8, .62, .78>, .04) Glass() }
object { Block(<0, 1.19, .28>, <1.88, .06, .3>, .025) Wood() }
#for (Side, -1, 1, 2)
  #for (J, -1, 1, 2)
    object { Capsule(<Side * .89, .58, J * .38>, <Side * .89, 1.2, J * .38>, .025) Gold() }
  #end
  object { Capsule(<Side * .89, 1.2, -.38>, <Side * .89, 1.2, .38>, .025) Gold() }
#end
object { Capsule(<-.89, 1.2, -.38>, <.89, 1.2, -.38>, .025) Gold() }
object { Drum(<-.5, .59, -.08>, .24, .24, .05) Cocoa() }
object { Drum(<-.5, .8, -.08>, .06, .25, .03) Cream() }
object { Beads(<-.5, .88, -.08>, .16, 6, .04) Cherry() }
#for (I, 0, 2)
  object { Cupcake(<.02 + I * .3, .59, -.18>, .14) Assorted(I * 2) }
  object { Cupcake(<.02 + I * .3, .59, .14>, .14) Assorted(I * 2 + 1) }
#end
