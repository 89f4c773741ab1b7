// Window Box
object { Arch(<0, .4, -.03>, 1.1, 1.45, .07) Snow() }
object { Arch(<0, .48, -.06>, .92, 1.28, .03) Sky() Glow(.3) }
object { Capsule(<0, .5, -.08>, <0, 1.75, -.08>, .025) Snow() }
object { Capsule(<-.45, 1.25, -.08>, <.45, 1.25, -.08>, .025) Snow() }
object { Block(<0, .12, -.18>, <1.3, .3, .34>, .04) Wood() }
#for (Side, -1, 1, 2)
  object { Block(<Side * .76, .45, -.04>, <.36, 1.05, .06>, .03) Stripes(y, .14, Mint(), Tint(130, 196, 170)) }
  object { Heart(<Side * .76, 1.15, -.08>, .08) Snow() }
#end
#for (I, -2, 2)
  object { Bush(<I * .24, .46, -.2>, .16) Leaf() }
  object { Bloom(<I * .24, .58 + mod(I + 2, 2) * .07, -.3>, .11, 55) Assorted(I * 3 + 6) }
#end
