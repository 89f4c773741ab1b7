// Moonlit Pool Rug
#for (I, 0, 3)
  object { Drum(<0, 0, 0>, .03 + I * .003, 1.42 - I * .26, .014) Tint(150 + I * 20, 160 + I * 18, 226 + I * 6) }
#end
#for (I, 0, 7)
  object { Star(<0, 0, 0>, .1) Cream() scale <1, 1, .3> rotate <90, 0, 0> translate <1.29, .035, 0> rotate <0, I * 45, 0> }
#end
difference {
  Drum(<0, 0, 0>, .05, .44, .02)
  Drum(<.2, -.1, -.12>, .3, .36, .01)
  Butter()
}
