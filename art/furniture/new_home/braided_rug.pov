// Braided Rug
object { Scallops(<0, 0, 0>, 1.28, 26, .17) Rose() }
object { Drum(<0, 0, 0>, .045, 1.3, .02) Cream() }
#for (I, 0, 3)
  object { Ring(<0, 0, 0>, 1.16 - I * .27, .075) Assorted(I * 4) scale <1, .4, 1> translate <0, .04, 0> }
#end
object { Bloom(<0, 0, 0>, .24, 0) Rose() scale <1, .4, 1> translate <0, .05, 0> }
