// Polka Dot Bed
object { Legs(.72, 1.2, .2, .08) Walnut() }
object { Block(<0, .16, 0>, <1.74, .24, 2.7>, .07) Wood() }
object { Bedding(.66, 1.58) Dots(.3, Lilac(), Cream()) }
object { Arch(<0, 0, 0>, 1.7, 1.7, .14) Wood() scale <1, .8, 1> translate <0, .1, 1.35> }
object { Heart(<0, 1.18, 1.27>, .13) Rose() }
object { Block(<0, .16, -1.36>, <1.7, .52, .12>, .05) Wood() }
#for (Side, -1, 1, 2)
  object { Drum(<Side * .86, 0, 1.35>, 1.05, .075, .03) Wood() }
  object { Ball(<Side * .86, 1.12, 1.35>, .1) Cream() }
  object { Drum(<Side * .86, 0, -1.36>, .72, .075, .03) Wood() }
  object { Ball(<Side * .86, .79, -1.36>, .1) Cream() }
#end
