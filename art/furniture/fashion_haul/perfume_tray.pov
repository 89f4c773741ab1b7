// Perfume Bottles
union {
  object { Drum(<0, 0, 0>, .03, .33, .014) Gold() }
  object { Heart(<-.11, .17, -.1>, .15) Rose() Gloss() }
  object { Drum(<-.11, .25, -.1>, .1, .03, .01) Gold() }
  object { Block(<.05, .03, .15>, <.18, .34, .14>, .04) Sky() Gloss() }
  object { Ball(<.05, .43, .15>, .06) Gold() }
  object { Ball(<.17, .12, -.09>, .1) Butter() Gloss() }
  object { Drum(<.17, .2, -.09>, .07, .025, .01) Gold() }
  object { Egg(<.25, .27, -.12>, <.06, .04, .04>) Plum() }
  scale 1.2
}
