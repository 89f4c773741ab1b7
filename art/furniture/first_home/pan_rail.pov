// Pan Rail
object { Block(<0, .78, -.04>, <1.7, .12, .07>, .03) Wood() }
#for (I, 0, 3)
  object { Ball(<-.6 + I * .4, .84, -.1>, .035) Gold() }
  object { Capsule(<-.6 + I * .4, .8, -.1>, <-.6 + I * .4, .5, -.1>, .026) Cocoa() }
#end
object { Coin(<-.6, .34, -.1>, .22, .08) Coral() }
object { Coin(<-.6, .34, -.135>, .17, .02) Slate() }
object { Coin(<-.2, .42, -.1>, .14, .14) Butter() }
object { Egg(<.2, .42, -.1>, <.08, .12, .04>) Wood() }
object { Pad(<.6, .42, -.1>, <.24, .36, .08>, 0) Stripes(y, .1, Mint(), Snow()) }
object { Egg(<.46, .44, -.1>, <.05, .09, .04>) Mint() }
