// Awning Window
object { Block(<0, .3, -.02>, <1.4, 1.2, .04>, .01) Sky() Glow(.3) }
object { Frame(<0, .9, -.05>, 1.4, 1.2, .055) Cream() }
object { Capsule(<0, .3, -.05>, <0, 1.5, -.05>, .03) Cream() }
object { Block(<0, .2, -.15>, <1.6, .08, .32>, .03) Wood() }
Loaf(<-.35, .28, -.18>, .5)
object { Cupcake(<.38, .28, -.18>, .15) Rose() }
#for (I, -3, 3)
  object { Block(<I * .25, 0, -.3>, <.255, .05, .62>, .02) Stripes(x, .5, Coral(), Snow()) rotate <-38, 0, 0> translate <0, 1.85, 0> }
  object { Coin(<I * .25, 1.48, -.5>, .125, .04) Stripes(x, .5, Coral(), Snow()) }
#end
