// Blossom Bed
object { Block(<0, 0, 0>, <1.76, .38, 2.74>, .16) Leaf() }
object { Bedding(.64, 1.56) Butter() }
#for (I, -2, 2)
  object { Egg(<0, .62, 0>, <.3, .6, .1>) Rose() rotate <0, 0, I * 29> translate <0, .52, 1.38 + abs(I) * .02> }
  object { Egg(<0, .48, 0>, <.17, .4, .08>) Blush() rotate <0, 0, I * 29> translate <0, .52, 1.31> }
#end
#for (I, 0, 5)
  object { Bloom(<(mod(I, 2) - .5) * .8 + mod(I, 3) * .1 - .1, .69, -1.1 + I * .22>, .17, 0) Snow() }
#end
#for (I, -2, 2)
  object { Petal(<I * .34, .05, -1.36>, .58, .36, -8, 0) Lime() }
#end
