// Lace Curtains
object { Coin(<0, 1.05, -.02>, .62, .04) Sky() Glow(.3) }
object { Hoop(<0, 1.05, -.04>, .62, .05) Cream() }
object { Capsule(<0, .45, -.05>, <0, 1.65, -.05>, .025) Cream() }
object { Capsule(<-.6, 1.05, -.05>, <.6, 1.05, -.05>, .025) Cream() }
#for (Side, -1, 1, 2)
  #ifdef (Drawn)
    object { Curtain(<Side * .44, 1.74, -.12>, .84, 1.55) Snow() }
  #else
    object { Drape(<Side * .6, 1.8, -.14>, .56, 1.65, Side * .16) Snow() }
  #end
#end
#for (I, -3, 3)
  object { Egg(<I * .26, 1.75, -.22>, <.16, .17, .07>) Sky() }
  object { Ball(<I * .26, 1.55, -.23>, .035) Snow() }
#end
object { Block(<0, 1.8, -.15>, <1.9, .12, .28>, .05) Denim() }
object { Bow(<0, 1.84, -.31>, .15) Rose() }
