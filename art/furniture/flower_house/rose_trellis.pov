// Rose Trellis
object { Block(<0, 0, .1>, <1.8, .34, .5>, .05) Wood() }
object { Block(<0, .32, .1>, <1.68, .03, .4>, .01) Cocoa() }
#for (I, -2, 2)
  object { Block(<I * .38, .3, .22>, <.07, 1.7 - I * I * .07, .05>, .02) Snow() }
#end
#for (J, 0, 3)
  object { Block(<0, .6 + J * .33, .22>, <1.76, .07, .06>, .02) Snow() }
#end
#for (I, 0, 12)
  union {
    object { Bush(<0, 0, 0>, .17) Leaf() }
    object { Bloom(<.03, .03, -.17>, .11, 75) Rose() }
    object { Bloom(<0, .03, .17>, .1, -75) Blush() }
    translate <sin(I * 2.4) * .7, .45 + I * .105, .2>
  }
#end
