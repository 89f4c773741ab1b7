// Strawberry Cake
union {
  object { Taper(<0, 0, 0>, .15, <0, .12, 0>, .05) Mint() }
  object { Drum(<0, .11, 0>, .035, .33, .015) Mint() }
  object { Drum(<0, .14, 0>, .22, .27, .04) Stripes(y, .1, Sand(), Blush()) }
  object { Drum(<0, .33, 0>, .05, .28, .024) Snow() }
  object { Beads(<0, .33, 0>, .26, 14, .04) Snow() }
  object { Drum(<0, .37, 0>, .15, .16, .04) Blush() }
  object { Beads(<0, .41, 0>, .215, 8, .042) Cherry() Gloss() }
  object { Beads(<0, .52, 0>, .12, 8, .035) Snow() }
  object { Egg(<0, .59, 0>, <.06, .08, .06>) Cherry() Gloss() }
  scale 1.2
}
