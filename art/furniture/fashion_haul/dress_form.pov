// Dress Form
object { Dome(<0, 0, 0>, <.26, .08, .26>) Walnut() }
object { Capsule(<0, 0, 0>, <0, 1.5, 0>, .03) Walnut() }
object { Ball(<0, 1.54, 0>, .055) Gold() }
object { Egg(<0, 1.33, 0>, <.24, .11, .15>) Cream() }
object { Egg(<0, 1.18, 0>, <.19, .2, .16>) Lilac() }
#for (I, 0, 2)
  object { Taper(<0, .42 + I * .18, 0>, .42 - I * .07, <0, 1.05, 0>, .12) Tint(176 + I * 14, 152 + I * 18, 220 + I * 6) }
  object { Beads(<0, .43 + I * .18, 0>, .4 - I * .07, 20 - I * 2, .045) Snow() }
#end
object { Ring(<0, 1.03, 0>, .14, .035) Rose() }
object { Bow(<0, 1.03, .18>, .18) Rose() }
object { Beads(<0, 0, 0>, .13, 14, .022) Snow() rotate <-32, 0, 0> translate <0, 1.39, -.05> }
