// Bread Rack
#for (Side, -1, 1, 2)
  #for (J, -1, 1, 2)
    object { Drum(<Side * .8, 0, J * .26 + .1>, 1.7, .045, .02) Walnut() }
    object { Ball(<Side * .8, 1.72, J * .26 + .1>, .06) Wood() }
  #end
#end
#for (J, 0, 2)
  object { Block(<0, .2 + J * .56, .1>, <1.66, .07, .62>, .03) Wood() }
  object { Block(<0, .27 + J * .56, .08>, <1.3, .012, .56>, .005) Gingham(.16, Sky()) }
#end
#for (I, -1, 1)
  Loaf(<I * .5, 1.38, .05>, .5)
  object { Hoop(<I * .45, 1, 0>, .12, .07) Amber() }
  object { Block(<I * .48, .28, 0>, <.38, .24, .4>, .1) Tint(232, 178, 110) }
#end
