// Fried Egg Rug
object { Drum(<0, 0, 0>, .04, .75, .02) Snow() }
#for (I, 0, 5)
  object { Drum(<.45, .001 * I, 0>, .035, .42 + mod(I, 3) * .05, .017) Snow() rotate <0, I * 60, 0> }
#end
object { Dome(<.1, .03, .05>, <.38, .07, .38>) Tint(255, 200, 84) Gloss() }
