// Tasselled Pouf
object { Legs(.22, .22, .16, .05) Gold() }
object { Drum(<0, .13, 0>, .26, .38, .06) Lilac() }
object { Ring(<0, .37, 0>, .38, .022) Gold() }
object { Ball(<0, .5, 0>, .045) Gold() }
#for (I, 0, 9)
  object { Egg(<.19, .42, 0>, <.21, .1, .13>) Lilac() rotate <0, I * 36, 0> }
  object { Taper(<.4, .2, 0>, .035, <.4, .35, 0>, .012) Gold() rotate <0, I * 36, 0> }
#end
