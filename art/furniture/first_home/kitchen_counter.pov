// Kitchen Counter
object { Block(<0, 0, .02>, <1.9, .74, .8>, .04) Cream() }
object { Block(<0, .72, 0>, <1.98, .1, .9>, .04) Wood() }
#for (I, 0, 2)
  object { Drawer(<-.55, .16 + I * .22, -.39>, .66, .19) Mint() }
#end
#for (I, 0, 7)
  object { Drum(<-.08 + I * .13, .06, -.39>, .63, .075, .03) Stripes(x, .13, Peach(), Snow()) }
#end
object { Capsule(<-.18, .68, -.45>, <.92, .68, -.45>, .02) Gold() }
