// Sewing Machine
union {
  object { Block(<0, 0, 0>, <.64, .06, .36>, .025) Wood() }
  object { Block(<.18, .04, 0>, <.17, .38, .18>, .07) Mint() Gloss() }
  object { Capsule(<.18, .38, 0>, <-.17, .38, 0>, .08) Mint() Gloss() }
  object { Block(<-.19, .2, 0>, <.12, .26, .15>, .05) Mint() Gloss() }
  object { Capsule(<-.19, .07, 0>, <-.19, .22, 0>, .01) Silver() }
  object { Coin(<0, 0, 0>, .11, .04) Gold() rotate <0, 90, 0> translate <.3, .35, 0> }
  object { Drum(<.06, .45, 0>, .11, .04, .01) Cherry() }
  object { Block(<-.16, .06, -.05>, <.26, .015, .38>, .005) Gingham(.08, Rose()) }
  object { Bloom(<.18, .2, -.09>, .055, 90) Snow() }
  scale 1.2
}
