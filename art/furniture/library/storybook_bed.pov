// Storybook Bed
object { Block(<0, 0, 0>, <1.84, .08, 2.8>, .03) Cherry() }
object { Block(<.02, .06, 0>, <1.7, .3, 2.66>, .02) Stripes(y, .07, Cream(), Sand()) }
object { Block(<0, .34, 0>, <1.84, .08, 2.8>, .03) Cherry() }
object { Block(<.88, 0, 0>, <.12, .42, 2.8>, .05) Cherry() }
object { Bedding(.68, 1.56) Gingham(.5, Navy()) }
object { Block(<-.3, .05, -1.36>, <.18, .2, .04>, .01) Gold() }
#for (Side, -1, 1, 2)
  union {
    object { Block(<Side * .45, 0, .06>, <.9, 1.15, .07>, .03) Cherry() }
    object { Block(<Side * .42, .04, 0>, <.82, 1.06, .12>, .05) Cream() }
    #for (J, 0, 3)
      object { Capsule(<Side * .14, .55 + J * .13, -.06>, <Side * .68, .55 + J * .13, -.06>, .014) Stone() }
    #end
    rotate <0, Side * 8, 0> translate <0, .42, 1.38>
  }
#end
