// Brick Oven
object { Block(<0, 0, 0>, <1.7, .7, 1.7>, .06) Cream() }
#for (J, 0, 2)
  #for (I, 0, 3)
    #for (K, 0, 3)
      object { Block(<-.63 + I * .42, .03 + J * .21, -.83>, <.38, .18, .1>, .03) Peach() rotate <0, K * 90, 0> }
    #end
  #end
#end
object { Block(<0, .68, 0>, <1.86, .1, 1.86>, .04) Sand() }
object { Dome(<0, .75, .05>, <.82, .95, .8>) Tint(232, 146, 116) }
object { Arch(<0, .76, -.6>, .9, .68, .4) Cream() }
object { Arch(<0, .78, -.79>, .62, .52, .04) Tint(150, 70, 50) Glow(.3) }
object { Egg(<0, .9, -.81>, <.2, .16, .02>) Amber() Glow(.7) }
Loaf(<0, .78, -.84>, .36)
object { Drum(<0, 1.5, .3>, .55, .17, .03) Peach() }
object { Drum(<0, 2.02, .3>, .1, .22, .04) Cream() }
object { Bush(<.05, 2.3, .3>, .15) Snow() }
