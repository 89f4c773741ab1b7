// Clothes Rail
#for (Side, -1, 1, 2)
  object { Capsule(<Side * .85, .1, 0>, <Side * .85, 1.6, 0>, .03) Gold() }
  object { Capsule(<Side * .85, .1, -.3>, <Side * .85, .1, .3>, .03) Gold() }
  #for (J, -1, 1, 2)
    object { Ball(<Side * .85, .06, J * .3>, .06) Snow() }
  #end
#end
object { Capsule(<-.85, 1.6, 0>, <.85, 1.6, 0>, .03) Gold() }
#for (I, 0, 2)
  union {
    object { Hoop(<0, 1.57, 0>, .05, .012) Wood() }
    object { Bend(<-.2, 1.4, 0>, <0, 1.49, 0>, <.2, 1.4, 0>, .018, .018) Wood() }
    union {
      Taper(<0, 1.1, 0>, .12, <0, 1.42, 0>, .16)
      Taper(<0, .55 + I * .08, 0>, .3, <0, 1.12, 0>, .12)
      #for (Side, -1, 1, 2)
        Ball(<Side * .18, 1.35, 0>, .085)
      #end
      Assorted(I) scale <1, 1, .5>
    }
    object { Beads(<0, .56 + I * .08, 0>, .29, 16, .04) Snow() scale <1, 1, .5> }
    object { Bow(<0, 1.12, -.08>, .1) Snow() }
    rotate <0, 20, 0> translate <I * .52 - .52, 0, 0>
  }
#end
