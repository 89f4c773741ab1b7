// Reading Lamp
union {
  object { Dome(<0, 0, .04>, <.19, .08, .15>) Gold() }
  object { Bend(<0, .04, .08>, <0, .34, .16>, <0, .54, .04>, .025, .02) Gold() }
  intersection {
    Capsule(<-.17, .46, -.03>, <.17, .46, -.03>, .14)
    Block(<0, .44, 0>, <1, 1, 1>, .01)
    Leaf() Gloss() Glow(.2)
  }
  object { Capsule(<-.1, .44, -.03>, <.1, .44, -.03>, .06) Butter() Glow(.8) }
  object { Capsule(<.14, .44, -.13>, <.14, .26, -.13>, .008) Gold() }
  object { Ball(<.14, .25, -.13>, .022) Gold() }
  scale 1.2
}
