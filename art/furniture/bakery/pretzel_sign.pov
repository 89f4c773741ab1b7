// Pretzel Sign
object { Coin(<0, .5, -.03>, .44, .05) Teal() }
object { Hoop(<0, .5, -.05>, .43, .03) Cream() }
#for (Side, -1, 1, 2)
  object { Bend(<0, .28, -.1>, <Side * .29, .46, -.1>, <Side * .2, .68, -.1>, .06, .05) Amber() }
  object { Bend(<Side * .2, .68, -.1>, <Side * .03, .6, -.12>, <-Side * .19, .27, -.15>, .05, .04) Amber() }
  object { Ball(<Side * .27, .52, -.155>, .016) Snow() }
  object { Ball(<Side * .14, .7, -.15>, .016) Snow() }
#end
