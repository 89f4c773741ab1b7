// Dressing Mirror
#for (Side, -1, 1, 2)
  object { Capsule(<Side * .44, .06, 0>, <Side * .44, 1, 0>, .03) Gold() }
  object { Bend(<Side * .44, .03, -.28>, <Side * .44, .12, 0>, <Side * .44, .03, .28>, .03, .03) Gold() }
  object { Ball(<Side * .43, 1, 0>, .055) Gold() }
#end
union {
  object { Arch(<0, -.8, 0>, .76, 1.65, .07) Snow() }
  object { Arch(<0, -.73, -.03>, .62, 1.51, .03) Ice() Gloss() Glow(.12) }
  object { Capsule(<-.16, .15, -.045>, <.12, .45, -.045>, .016) Snow() }
  object { Capsule(<-.14, 0, -.045>, <.16, .3, -.045>, .01) Snow() }
  object { Bow(<0, .84, -.06>, .2) Rose() }
  rotate <7, 0, 0> translate <0, 1, 0>
}
