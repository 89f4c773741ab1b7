// Teapot Wardrobe
object { Drum(<0, 0, 0>, .14, .58, .05) Gold() }
object { Egg(<0, .88, 0>, <.76, .86, .76>) Mint() Gloss() }
object { Bend(<-.6, .6, 0>, <-.92, .95, 0>, <-1.05, 1.45, 0>, .2, .09) Mint() Gloss() }
object { Hoop(<.72, 1, 0>, .3, .065) Gold() }
object { Dome(<0, 1.6, 0>, <.46, .26, .46>) Snow() Gloss() }
object { Beads(<0, 1.61, 0>, .45, 20, .05) Gold() }
object { Ball(<0, 1.94, 0>, .11) Rose() }
object { Arch(<0, .2, -.6>, .74, 1.12, .34) Cream() }
object { Capsule(<0, .24, -.77>, <0, 1.28, -.77>, .01) Wood() }
#for (Side, -1, 1, 2)
  object { Ball(<Side * .08, .68, -.79>, .04) Gold() }
  object { Heart(<Side * .18, .98, -.77>, .08) Rose() }
#end
