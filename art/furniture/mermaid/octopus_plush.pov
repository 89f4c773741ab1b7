// Octopus Plush
union {
  object { Egg(<0, .3, 0>, <.23, .22, .22>) Coral() }
  Face(<0, .28, -.225>, .24)
  object { Drum(<0, .49, 0>, .07, .1, .02) Snow() }
  object { Ring(<0, .5, 0>, .11, .025) Navy() }
  #for (I, 0, 7)
    object { Bend(<.1, .14, 0>, <.24, .05, 0>, <.33, .12, 0>, .065, .035) Coral() rotate <0, I * 45 + 22, 0> }
  #end
  scale 1.2
}
