// Spindle Chair
object { Legs(.25, .25, .42, .055) Wood() }
object { Block(<0, .38, 0>, <.72, .09, .7>, .04) Wood() }
object { Pad(<0, .5, -.02>, <.62, .12, .58>, 0) Gingham(.18, Rose()) }
#for (I, -2, 2)
  object { Capsule(<I * .12, .45, .3>, <I * .15, 1.05, .35>, .026) Wood() }
#end
object { Bend(<-.36, 1.04, .33>, <0, 1.12, .37>, <.36, 1.04, .33>, .065, .065) Wood() }
object { Heart(<0, 1.12, .3>, .07) Rose() }
