// Tea Trolley
#for (J, 0, 1)
  object { Block(<0, .22 + J * .46, 0>, <1.66, .06, .76>, .03) Blush() }
  object { Frame(<0, 0, 0>, 1.66, .76, .022) Gold() rotate <90, 0, 0> translate <0, .3 + J * .46, 0> }
#end
#for (Side, -1, 1, 2)
  #for (J, -1, 1, 2)
    object { Capsule(<Side * .8, .14, J * .36>, <Side * .8, .76, J * .36>, .025) Gold() }
    object { Coin(<Side * .8, .11, J * .38>, .11, .05) Snow() }
  #end
  object { Capsule(<.8, .76, Side * .36>, <.95, .95, Side * .36>, .022) Gold() }
#end
object { Capsule(<.95, .95, -.36>, <.95, .95, .36>, .035) Snow() }
object { Teacup(<-.45, .28, -.15>, .11) Sky() }
object { Cupcake(<0, .28, -.2>, .12) Mint() }
object { Cupcake(<.35, .28, -.2>, .12) Butter() }
