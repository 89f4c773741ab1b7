// Handbag Shelf
object { Block(<0, .2, -.18>, <1.76, .07, .36>, .03) Snow() }
#for (Side, -1, 1, 2)
  object { Bend(<Side * .62, .2, -.3>, <Side * .62, .13, -.1>, <Side * .62, 0, -.02>, .02, .02) Gold() }
#end
object { Block(<-.55, .27, -.18>, <.42, .3, .18>, .07) Coral() }
object { Hoop(<-.55, .57, -.18>, .13, .018) Gold() }
object { Ball(<-.55, .46, -.275>, .03) Gold() }
object { Coin(<0, .45, -.18>, .18, .14) Mint() }
object { Hoop(<0, .66, -.18>, .1, .016) Cream() }
object { Bloom(<0, .45, -.26>, .08, 90) Snow() }
object { Heart(<.55, .46, -.18>, .21) Lilac() }
object { Beads(<0, 0, 0>, .13, 14, .024) Snow() rotate <90, 0, 0> translate <.55, .66, -.18> }
