// Flower Cart
object { Block(<0, .38, 0>, <1.5, .38, .7>, .04) Stripes(y, .13, Sky(), Ice()) }
object { Block(<0, .74, 0>, <1.42, .03, .62>, .01) Cocoa() }
#for (Side, -1, 1, 2)
  object { Hoop(<.35, .32, Side * .41>, .29, .04) Cream() }
  #for (I, 0, 2)
    object { Capsule(<-.28, 0, 0>, <.28, 0, 0>, .018) Cream() rotate <0, 0, I * 60> translate <.35, .32, Side * .41> }
  #end
  object { Ball(<.35, .32, Side * .43>, .06) Coral() }
  object { Capsule(<-.6, 0, Side * .28>, <-.6, .4, Side * .28>, .04) Cream() }
  object { Capsule(<-.7, .66, Side * .28>, <-.96, .8, Side * .28>, .035) Wood() }
#end
#for (I, -1, 1)
  object { Bush(<I * .46, .88, 0>, .32) Leaf() }
  #for (J, 0, 6)
    object { Bloom(<0, .33, 0>, .11, 0) Assorted(I * 2 + 5) rotate <min(J, 1) * 52, J * 60, 0> translate <I * .46, .9, 0> }
  #end
#end
