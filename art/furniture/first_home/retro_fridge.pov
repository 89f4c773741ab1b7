// Round Fridge
object { Legs(.28, .26, .1, .06) Slate() }
object { Block(<0, .07, .04>, <.86, 1.7, .76>, .15) Mint() Gloss() }
object { Block(<0, .14, -.36>, <.8, 1, .13>, .06) Mint() Gloss() }
object { Block(<0, 1.17, -.36>, <.8, .52, .13>, .06) Mint() Gloss() }
object { Capsule(<-.28, .75, -.47>, <-.28, 1.03, -.47>, .028) Silver() }
object { Capsule(<-.28, 1.27, -.47>, <-.28, 1.45, -.47>, .028) Silver() }
object { Block(<.1, .62, -.43>, <.26, .32, .012>, .004) Snow() }
object { Ball(<.1, .92, -.44>, .035) Cherry() }
object { Heart(<.1, .75, -.44>, .06) Rose() }
object { Star(<.16, 1.43, -.44>, .09) Butter() }
#for (I, 0, 5)
  object { Capsule(<-.28, .4 + I * .14, .43>, <.28, .4 + I * .14, .43>, .018) Slate() }
#end
