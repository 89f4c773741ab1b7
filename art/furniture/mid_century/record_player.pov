// Record Player
union {
  object { Block(<0, 0, 0>, <.6, .16, .5>, .04) Coral() }
  object { Block(<0, .15, 0>, <.54, .02, .44>, .008) Cream() }
  object { Drum(<-.05, .17, 0>, .02, .2, .008) Ink() Gloss() }
  object { Drum(<-.05, .18, 0>, .016, .07, .005) Butter() }
  object { Capsule(<.22, .22, .16>, <.08, .22, -.1>, .014) Silver() }
  object { Drum(<.22, .16, .16>, .08, .03, .01) Silver() }
  union {
    object { Block(<0, 0, 0>, <.6, .46, .07>, .03) Coral() }
    object { Block(<0, .04, -.03>, <.52, .38, .02>, .008) Cream() }
    rotate <12, 0, 0> translate <0, .14, .26>
  }
  #for (Side, -1, 1, 2)
    object { Coin(<Side * .15, .08, -.25>, .035, .04) Gold() }
  #end
  scale 1.2
}
