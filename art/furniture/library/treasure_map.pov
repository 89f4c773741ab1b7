// Old Map
object { Block(<0, .1, -.02>, <1.5, .8, .03>, .01) Sand() }
#for (Side, -1, 1, 2)
  object { Capsule(<-.82, .5 + Side * .41, -.04>, <.82, .5 + Side * .41, -.04>, .04) Walnut() }
#end
object { Block(<0, .18, -.03>, <1.36, .64, .02>, .005) Sky() }
object { Egg(<-.3, .52, -.04>, <.28, .2, .012>) Lime() }
object { Egg(<-.1, .4, -.04>, <.2, .13, .013>) Lime() }
object { Egg(<.38, .6, -.04>, <.2, .14, .012>) Butter() }
object { Star(<.52, .3, -.04>, .09) Cream() }
object { Heart(<.38, .6, -.05>, .06) Cherry() }
#for (I, 0, 5)
  object { Ball(<-.35 + I * .115, .5 + sin(I) * .07, -.05>, .017) Cocoa() }
#end
