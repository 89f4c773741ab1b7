// Starfish Rug
object { Star(<0, 0, 0>, .98) Peach() scale <1, 1, .12> rotate <90, 0, 0> translate <0, .02, 0> }
#for (I, 0, 4)
  #for (J, 1, 3)
    object { Egg(<0, .045, J * .23>, <.07 - J * .01, .012, .07 - J * .01>) Cream() rotate <0, I * 72, 0> }
  #end
#end
