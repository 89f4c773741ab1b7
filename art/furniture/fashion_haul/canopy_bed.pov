// Canopy Bed
object { Block(<0, .1, 0>, <1.72, .32, 2.7>, .06) Snow() }
object { Bedding(.68, 1.54) Rose() }
object { Heart(<0, 0, 0>, .72) Blush() scale <1.1, .9, .4> translate <0, 1.1, 1.33> }
object { Bow(<0, .5, -1.38>, .25) Snow() }
#for (Side, -1, 1, 2)
  object { Drum(<Side * .86, 0, 1.36>, 2.3, .045, .02) Gold() }
  object { Drum(<Side * .86, 0, -1.34>, .8, .045, .02) Gold() }
  object { Ball(<Side * .86, .85, -1.34>, .08) Snow() }
  object { Drape(<Side * .55, 2.25, 1.3>, .7, 1.9, Side * .28) Lilac() }
  #for (I, 0, 9)
    object { Ball(<Side * .86, .12, -1.15 + I * .255>, .125) Blush() }
  #end
#end
object { Block(<0, 2.24, 1.15>, <1.9, .12, .62>, .05) Snow() }
object { Heart(<0, 2.46, .9>, .14) Gold() }
#for (I, -3, 3)
  object { Egg(<I * .265, 2.22, .85>, <.15, .15, .05>) Rose() }
#end
