// Garden Bench
object { Legs(.78, .26, .42, .055) Snow() }
#for (J, 0, 3)
  object { Block(<0, .4, -.28 + J * .18>, <1.8, .07, .16>, .03) Mint() }
#end
#for (I, -3, 3)
  object { Arch(<I * .24, .45, .35>, .19, .72 - I * I * .02, .06) Snow() }
#end
object { Block(<0, .72, .39>, <1.7, .08, .05>, .02) Mint() }
object { Bloom(<0, 1, .3>, .13, 90) Rose() }
#for (Side, -1, 1, 2)
  object { Bend(<Side * .88, .42, -.3>, <Side * .88, .72, -.16>, <Side * .86, .72, .35>, .04, .04) Snow() }
#end
