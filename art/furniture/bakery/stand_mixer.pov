// Stand Mixer
union {
  object { Block(<0, 0, 0>, <.58, .06, .34>, .03) Coral() Gloss() }
  object { Block(<.2, 0, 0>, <.15, .48, .18>, .07) Coral() Gloss() }
  object { Capsule(<.18, .52, 0>, <-.12, .54, 0>, .11) Coral() Gloss() }
  object { Capsule(<-.1, .5, 0>, <-.1, .25, 0>, .018) Silver() }
  object { Bowl(<-.1, .28, 0>, <.19, .23, .19>) Silver() }
  object { Egg(<-.1, .25, 0>, <.15, .05, .15>) Cream() }
  object { Coin(<.17, .52, -.11>, .04, .04) Cream() }
  object { Ball(<-.22, .54, 0>, .045) Silver() }
  scale 1.2
}
