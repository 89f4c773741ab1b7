// Kitty Television
object { Legs(.7, .22, .14, .06) Wood() }
object { Case(<0, .12, .05>, <1.76, .4, .7>, 1) Cream() }
object { Block(<-.4, .2, -.05>, <.5, .12, .4>, .04) Lilac() }
object { Ball(<-.25, .26, -.25>, .025) Lime() Glow(.5) }
object { Tome(<.42, .19, -.05>, .42, .09, 0) Coral() }
object { Block(<0, .53, .08>, <1.24, .88, .44>, .17) Sky() Gloss() }
object { Block(<0, .64, -.12>, <1.02, .66, .07>, .034) Ice() Glow(.35) }
Face(<0, .98, -.19>, .5)
#for (Side, -1, 1, 2)
  object { Taper(<Side * .38, 1.3, .08>, .2, <Side * .5, 1.66, .08>, .035) Sky() Gloss() }
  object { Egg(<Side * .44, 1.47, -.02>, <.06, .08, .04>) Blush() }
#end
