// Rocking Unicorn
#for (Side, -1, 1, 2)
  object { Bend(<-.8, .26, Side * .25>, <0, .05, Side * .25>, <.8, .26, Side * .25>, .05, .05) Rose() }
  #for (J, -1, 1, 2)
    object { Capsule(<J * .26, .6, Side * .12>, <J * .42, .14, Side * .25>, .07) Snow() }
  #end
  object { Ball(<-.58, 1.18, Side * .135>, .028) Ink() }
  object { Ball(<-.64, 1.07, Side * .125>, .035) Blush() }
  object { Taper(<-.44, 1.27, Side * .09>, .055, <-.42, 1.42, Side * .12>, .012) Snow() }
#end
object { Capsule(<-.25, .68, 0>, <.27, .68, 0>, .23) Snow() }
object { Capsule(<-.3, .75, 0>, <-.45, 1.1, 0>, .14) Snow() }
object { Capsule(<-.5, 1.15, 0>, <-.7, 1.06, 0>, .15) Snow() }
object { Taper(<-.58, 1.26, 0>, .05, <-.7, 1.56, 0>, .008) Gold() }
object { Egg(<.05, .78, 0>, <.2, .16, .25>) Lilac() }
object { Bend(<.45, .76, 0>, <.66, .74, 0>, <.72, .42, 0>, .09, .04) Rose() }
#for (I, 0, 4)
  object { Ball(<-.44 + I * .065, 1.3 - I * .085, 0>, .1) Assorted(I) }
#end
