// Fruit Bowl
union {
  object { Taper(<0, 0, 0>, .16, <0, .1, 0>, .07) Denim() }
  object { Bowl(<0, .26, 0>, <.33, .18, .33>) Denim() Gloss() }
  object { Ball(<-.12, .3, -.1>, .11) Cherry() Gloss() }
  object { Ball(<.11, .3, -.12>, .105) Amber() }
  object { Ball(<-.1, .31, .12>, .11) Lime() }
  object { Bend(<.22, .28, .02>, <.1, .42, .08>, <-.08, .48, .04>, .055, .035) Butter() }
  object { Bush(<.13, .31, .15>, .11) Plum() }
  object { Petal(<-.12, .4, -.1>, .12, .07, 50, 200) Leaf() }
  scale 1.2
}
