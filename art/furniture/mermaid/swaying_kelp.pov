// Swaying Kelp
object { Bowl(<0, .32, 0>, <.34, .32, .34>) Wedges(9, Blush(), Snow()) }
object { Drum(<0, .24, 0>, .06, .29, .02) Sand() }
object { Fish(<-.1, 1.1, -.26>, .15) Butter() }
#for (I, 0, 3)
  #for (J, 0, 3 - mod(I, 2))
    object { Bend(<.1 + J * .05, .28 + J * .3, 0>, <.125 + J * .05 + (mod(J, 2) - .5) * .12, .43 + J * .3, 0>, <.15 + J * .05, .58 + J * .3, 0>, .045 - J * .008, .037 - J * .008) Tint(84 + J * 18, 184 + J * 8, 156) scale <1, 1, 2.2> rotate <0, I * 90 + 20, 0> }
  #end
#end
object { Ball(<0, 1.35, 0>, .045) Ice() }
object { Ball(<.05, 1.52, 0>, .03) Ice() }
