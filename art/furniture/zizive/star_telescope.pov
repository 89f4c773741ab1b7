// Telescope
#for (I, 0, 2)
  object { Capsule(<0, .85, 0>, <.38, .03, 0>, .032) Wood() rotate <0, I * 120 + 30, 0> }
#end
object { Ball(<0, .88, 0>, .09) Gold() }
union {
  object { Taper(<-.3, 0, 0>, .09, <.35, 0, 0>, .14) Navy() Gloss() }
  object { Taper(<.33, 0, 0>, .165, <.46, 0, 0>, .165) Gold() }
  object { Egg(<.46, 0, 0>, <.03, .13, .13>) Ice() }
  object { Taper(<-.48, 0, 0>, .045, <-.28, 0, 0>, .06) Gold() }
  object { Star(<.05, 0, -.115>, .07) Butter() }
  rotate <0, -20, 30> translate <0, 1.05, 0>
}
