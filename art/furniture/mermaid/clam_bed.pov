// Clamshell Bed
object { Bedding(.64, 1.46) Stripes(z, .44, Teal(), Mint()) }
object { Shell(<0, 0, 0>, 1.55) Blush() Gloss() scale <.72, 1, .7> rotate <5, 0, 0> translate <0, .45, 1.27> }
object { Block(<0, 0, 0>, <1.6, .36, 2.6>, .14) Lilac() }
#for (Side, -1, 1, 2)
  #for (I, 0, 7)
    object { Egg(<Side * .76, .24, -1.12 + I * .33>, <.17, .25, .19>) Lilac() Gloss() }
  #end
  object { Ball(<Side * .8, .58, 1.2>, .13) Snow() Gloss() }
#end
#for (I, -2, 2)
  object { Egg(<I * .3, .24, -1.28>, <.18, .25, .16>) Lilac() Gloss() }
#end
object { Star(<0, 0, 0>, .2) Peach() rotate <80, 20, 0> translate <.3, .72, -.6> }
