// Watering Can
union {
  object { Taper(<0, 0, 0>, .19, <0, .34, 0>, .15) Mint() Gloss() }
  object { Drum(<0, .335, 0>, .01, .11, .004) Teal() }
  object { Capsule(<-.14, .1, 0>, <-.33, .36, 0>, .03) Mint() }
  object { Taper(<-.32, .35, 0>, .03, <-.38, .43, 0>, .075) Gold() }
  object { Hoop(<.17, .22, 0>, .12, .022) Mint() }
  object { Bloom(<0, .17, -.175>, .08, 85) Snow() }
  scale 1.2
}
