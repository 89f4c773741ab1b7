// Tin Robot
union {
  object { Block(<0, .14, 0>, <.3, .26, .22>, .05) Coral() }
  object { Block(<0, .41, 0>, <.36, .26, .27>, .07) Ice() Gloss() }
  Face(<0, .53, -.15>, .22)
  object { Capsule(<0, .66, 0>, <0, .76, 0>, .01) Slate() }
  object { Ball(<0, .78, 0>, .04) Cherry() }
  object { Heart(<0, .28, -.115>, .06) Butter() }
  object { Capsule(<0, .28, .1>, <0, .28, .2>, .015) Gold() }
  #for (Side, -1, 1, 2)
    object { Block(<Side * .085, 0, -.02>, <.12, .16, .18>, .04) Denim() }
    object { Bend(<Side * .15, .35, 0>, <Side * .23, .3, -.02>, <Side * .22, .22, -.1>, .035, .04) Silver() }
    object { Ball(<Side * .19, .54, 0>, .045) Butter() }
    object { Hoop(<Side * .05, .28, .2>, .04, .012) Gold() }
  #end
  scale 1.2
}
