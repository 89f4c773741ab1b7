// Peach Sofa
object { Legs(1.1, .3, .18, .07) Walnut() }
object { Block(<0, .14, 0>, <2.5, .26, .88>, .1) Peach() }
object { Block(<0, .2, .35>, <2.5, .85, .24>, .12) Peach() }
#for (Side, -1, 1, 2)
  object { Block(<Side * 1.2, .15, 0>, <.3, .55, .92>, .13) Peach() }
  object { Capsule(<Side * 1.22, .7, -.3>, <Side * 1.22, .7, .3>, .18) Peach() }
  object { Pad(<Side * .52, .47, -.08>, <1.06, .24, .8>, 0) Cream() }
  object { Pad(<Side * .52, .86, .22>, <1.06, .62, .26>, 10) Peach() }
  object { Ball(<Side * .52, .9, .09>, .035) Coral() }
#end
object { Pad(<0, 0, 0>, <.44, .44, .17>, 20) Stripes(x, .13, Butter(), Cream()) rotate <0, -25, 8> translate <-.84, .78, .02> }
object { Heart(<0, 0, 0>, .24) Mint() rotate <18, 20, 0> translate <.84, .78, 0> }
