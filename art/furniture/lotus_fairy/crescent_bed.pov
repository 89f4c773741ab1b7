// Crescent Bed
#for (Side, -1, 1, 2)
  #for (I, 0, 5)
    object { Egg(<Side * .68, .22, -1.15 + I * .45>, <.3, .24 + mod(I, 2) * .05, .33>) Snow() }
  #end
#end
#for (I, -1, 1)
  object { Egg(<I * .4, .24, -1.22>, <.32, .27, .25>) Snow() }
#end
object { Bedding(.64, 1.4) Plum() }
object { Bend(<-.75, .7, 1.32>, <.1, .62, 1.32>, <.7, 1.15, 1.32>, .05, .3) Butter() Glow(.15) }
object { Bend(<.7, 1.15, 1.32>, <.55, 1.8, 1.32>, <-.2, 2.08, 1.32>, .3, .04) Butter() Glow(.15) }
object { Capsule(<-.18, 2.05, 1.32>, <-.18, 1.65, 1.32>, .01) Gold() }
object { Star(<-.18, 1.55, 1.32>, .16) Cream() Glow(.3) }
#for (I, 0, 4)
  object { Star(<0, 0, 0>, .12) Butter() rotate <90, I * 40, 0> translate <sin(I * 2.6) * .48, .68, -1.1 + I * .28> }
#end
