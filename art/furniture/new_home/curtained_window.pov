// Curtained Window
object { Block(<0, .4, -.02>, <1.3, 1.25, .04>, .01) Sky() Glow(.3) }
object { Egg(<-.15, 1.3, -.04>, <.22, .08, .02>) Snow() Glow(.3) }
object { Egg(<.2, .8, -.04>, <.2, .07, .02>) Snow() Glow(.3) }
object { Frame(<0, 1.02, -.05>, 1.3, 1.25, .055) Snow() }
object { Capsule(<0, .4, -.05>, <0, 1.6, -.05>, .03) Snow() }
object { Capsule(<-.6, 1.05, -.05>, <.6, 1.05, -.05>, .03) Snow() }
object { Block(<0, .3, -.1>, <1.5, .08, .22>, .03) Snow() }
object { Capsule(<-.92, 1.8, -.16>, <.92, 1.8, -.16>, .03) Walnut() }
#for (Side, -1, 1, 2)
  #ifdef (Drawn)
    object { Curtain(<Side * .43, 1.72, -.19>, .82, 1.5) Rose() }
  #else
    object { Drape(<Side * .56, 1.74, -.17>, .56, 1.55, Side * .16) Rose() }
  #end
  object { Ball(<Side * .94, 1.8, -.16>, .065) Wood() }
#end
