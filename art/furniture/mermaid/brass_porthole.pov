// Porthole
object { Coin(<0, .5, -.02>, .38, .04) Tint(110, 190, 220) Glow(.3) }
object { Hoop(<0, .5, -.04>, .39, .075) Gold() }
object { Beads(<0, 0, 0>, .39, 8, .028) Cream() rotate <90, 0, 0> translate <0, .5, -.105> }
object { Fish(<.03, .48, -.05>, .2) Coral() }
object { Ball(<-.17, .62, -.04>, .03) Snow() }
object { Ball(<-.12, .71, -.04>, .02) Snow() }
