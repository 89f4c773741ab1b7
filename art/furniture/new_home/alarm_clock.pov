// Alarm Clock
union {
  object { Coin(<0, .27, 0>, .22, .18) Coral() Gloss() }
  object { Coin(<0, .27, -.085>, .175, .03) Snow() }
  object { Capsule(<0, .27, -.105>, <0, .39, -.105>, .013) Ink() }
  object { Capsule(<0, .27, -.105>, <.08, .23, -.105>, .013) Ink() }
  object { Hoop(<0, .52, 0>, .08, .014) Gold() }
  object { Coin(<0, .27, .1>, .05, .06) Gold() }
  #for (Side, -1, 1, 2)
    object { Dome(<0, .24, 0>, <.1, .08, .1>) Gold() rotate <0, 0, Side * 35> translate <0, .27, 0> }
    object { Capsule(<Side * .1, .1, 0>, <Side * .16, .025, 0>, .025) Gold() }
  #end
  scale 1.2
}
