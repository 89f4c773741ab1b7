// Abstract Print
object { Block(<0, .3, -.03>, <1.2, 1.44, .04>, .01) Cream() }
object { Frame(<0, 1.02, -.05>, 1.22, 1.46, .04) Walnut() }
object { Coin(<.2, 1.35, -.05>, .24, .012) Coral() }
object { Arch(<-.18, .45, -.052>, .56, .8, .014) Teal() }
object { Arch(<-.18, .45, -.056>, .26, .55, .014) Cream() }
object { Dome(<.26, .45, -.06>, <.26, .28, .01>) Butter() }
#for (I, 0, 2)
  object { Coin(<-.38 + I * .13, 1.52, -.05>, .035, .012) Cocoa() }
#end
