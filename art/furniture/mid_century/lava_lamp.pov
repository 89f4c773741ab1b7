// Lava Lamp
union {
  object { Taper(<0, 0, 0>, .16, <0, .11, 0>, .08) Gold() }
  object { Taper(<0, .09, 0>, .08, <0, .21, 0>, .14) Gold() }
  object { Taper(<0, .2, 0>, .135, <0, .6, 0>, .07) Rose() Gloss() Glow(.35) }
  object { Taper(<0, .59, 0>, .073, <0, .69, 0>, .05) Gold() }
  object { Egg(<.02, .29, -.085>, <.06, .065, .06>) Butter() Glow(.6) }
  object { Egg(<.07, .41, -.025>, <.05, .055, .05>) Butter() Glow(.6) }
  object { Ball(<.02, .51, -.06>, .037) Butter() Glow(.6) }
  scale 1.2
}
