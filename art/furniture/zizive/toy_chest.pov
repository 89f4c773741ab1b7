// Toy Chest
object { Block(<0, .04, 0>, <1.7, .52, .76>, .06) Sky() }
object { Block(<0, .54, 0>, <1.84, .12, .86>, .05) Butter() }
object { Legs(.72, .28, .08, .08) Coral() }
object { Star(<0, .3, -.39>, .17) Snow() }
object { Heart(<-.5, .3, -.39>, .13) Rose() }
object { Coin(<.5, .3, -.39>, .12, .05) Mint() }
#for (Side, -1, 1, 2)
  object { Hoop(<0, 0, 0>, .09, .022) Cream() rotate <0, 90, 0> translate <Side * .87, .32, 0> }
#end
