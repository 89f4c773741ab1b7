// Tripod Lamp
#for (I, 0, 2)
  object { Taper(<.34, 0, 0>, .025, <-.04, 1.35, 0>, .04) Walnut() rotate <0, I * 120 + 15, 0> }
#end
object { Ball(<0, 1.2, 0>, .065) Gold() }
object { Drum(<0, 1.32, 0>, .46, .37, .03) Cream() Glow(.25) }
object { Ring(<0, 1.33, 0>, .365, .02) Amber() }
object { Ring(<0, 1.77, 0>, .365, .02) Amber() }
object { Drum(<0, 1.775, 0>, .01, .33, .004) Butter() Glow(.5) }
#for (I, 0, 9)
  object { Egg(<.365, 1.55, 0>, <.015, .13, .055>) Assorted(3 + mod(I, 2)) rotate <0, I * 36, 0> }
#end
