// Scallop Chair
object { Legs(.25, .24, .24, .05) Gold() }
object { Drum(<0, .2, -.02>, .18, .42, .08) Mint() }
object { Egg(<0, .42, -.04>, <.38, .11, .38>) Snow() }
object { Shell(<0, 0, 0>, .95) Mint() Gloss() scale <.7, 1, .9> rotate <8, 0, 0> translate <0, .35, .28> }
object { Beads(<0, .22, -.02>, .42, 22, .04) Snow() Gloss() }
