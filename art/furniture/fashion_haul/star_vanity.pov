// Starlet's Vanity
object { Legs(.7, .25, .48, .055) Gold() }
object { Block(<0, .45, 0>, <1.66, .24, .72>, .05) Snow() }
object { Block(<0, .67, 0>, <1.76, .06, .8>, .03) Blush() }
object { Coin(<0, 1.3, .32>, .56, .08) Rose() }
object { Coin(<0, 1.3, .285>, .42, .03) Ice() Gloss() Glow(.15) }
object { Capsule(<-.16, 1.32, .265>, <.06, 1.54, .265>, .018) Snow() }
object { Beads(<0, 0, 0>, .49, 12, .055) Cream() Glow(.6) rotate <90, 0, 0> translate <0, 1.3, .26> }
object { Ball(<-.6, .82, -.05>, .1) Lilac() Gloss() }
object { Drum(<-.6, .9, -.05>, .08, .035, .01) Gold() }
object { Drum(<.5, .73, -.12>, .1, .04, .01) Gold() }
object { Capsule(<.5, .82, -.12>, <.5, .9, -.12>, .028) Cherry() }
object { Drum(<.66, .73, .08>, .07, .11, .03) Mint() }
#for (I, -1, 1)
  object { Drawer(<I * .52, .57, -.36>, .46, .15) Blush() }
#end
