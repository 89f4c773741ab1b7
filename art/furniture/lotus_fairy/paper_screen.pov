// Blossom Screen
#for (I, -1, 1)
  union {
    object { Arch(<0, .1, 0>, .64, 1.6, .06) Plum() }
    object { Arch(<0, .2, 0>, .52, 1.44, .08) Cream() Glow(.1) }
    object { Bend(<-.15, .3, -.04>, <.08, .75, -.04>, <-.05, 1.3, -.04>, .02, .012) Walnut() }
    #for (J, 0, 3)
      object { Bloom(<cos(J * 2.6 + I) * .12, .6 + J * .24, -.06>, .085, 90) Rose() }
    #end
    #for (Side, -1, 1, 2)
      object { Drum(<Side * .26, 0, 0>, .14, .035, .01) Plum() }
    #end
    rotate <0, (abs(I) * 2 - 1) * 18, 0> translate <I * .61, 0, 0>
  }
#end
