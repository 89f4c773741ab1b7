// Log Bench
#for (Side, -1, 1, 2)
  object { Coin(<Side * .6, .15, 0>, .15, .76) Walnut() }
  object { Coin(<Side * .6, .15, 0>, .115, .78) Sand() }
  object { Capsule(<Side * .66, .3, .3>, <Side * .72, 1.05, .38>, .05) Walnut() }
  object { Pad(<Side * .42, .47, -.05>, <.66, .12, .54>, 0) Leaf() }
#end
object { Block(<0, .26, 0>, <1.84, .17, .72>, .08) Wood() }
object { Bend(<-.88, .98, .33>, <0, 1.02, .33>, <.88, .96, .33>, .08, .065) Wood() }
object { Bend(<-.85, .72, .31>, <0, .7, .31>, <.85, .74, .31>, .06, .07) Wood() }
object { Whorl(<.72, 1.08, .38>, 3, .24, .14, 45) Lime() }
