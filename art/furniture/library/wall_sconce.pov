// Candle Sconce
object { Egg(<0, .4, -.01>, <.13, .27, .05>) Gold() }
#for (I, -1, 1)
  object { Bend(<0, .32, -.04>, <I * .16, .22, -.16>, <I * .28, .42, -.22 - (1 - abs(I)) * .08>, .022, .022) Gold() }
  object { Drum(<I * .28, .42, -.22 - (1 - abs(I)) * .08>, .035, .09, .015) Gold() }
  object { Candle(<I * .28, .45, -.22 - (1 - abs(I)) * .08>, .24) Cream() }
#end
