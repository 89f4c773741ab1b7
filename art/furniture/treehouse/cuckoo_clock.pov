// Cuckoo Clock
object { Block(<0, .85, -.12>, <.6, .62, .24>, .03) Wood() }
object { Block(<0, -.21, 0>, <.42, .42, .23>, .02) Wood() rotate <0, 0, 45> translate <0, 1.47, -.12> }
object { Coin(<0, 1.12, -.25>, .2, .03) Cream() }
object { Capsule(<0, 1.12, -.27>, <0, 1.26, -.27>, .013) Ink() }
object { Capsule(<0, 1.12, -.27>, <.09, 1.08, -.27>, .015) Ink() }
object { Coin(<0, 1.5, -.24>, .09, .02) Cocoa() }
object { Ball(<0, 1.5, -.3>, .065) Sky() }
object { Egg(<0, 1.49, -.37>, <.018, .015, .04>) Amber() }
#for (Side, -1, 1, 2)
  object { Block(<Side * .26, 0, 0>, <.58, .07, .34>, .03) Pine() rotate <0, 0, -Side * 45> translate <0, 1.76, -.16> }
  object { Capsule(<Side * .13, .86, -.1>, <Side * .13, .5 + Side * .1, -.1>, .01) Gold() }
  object { Egg(<Side * .13, .42 + Side * .1, -.1>, <.06, .13, .06>) Walnut() }
  object { Petal(<0, 0, 0>, .3, .15, 0, 0) Lime() rotate <0, 0, Side * 75> translate <0, .85, -.26> }
#end
