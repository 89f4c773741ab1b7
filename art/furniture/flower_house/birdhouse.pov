// Birdhouse
object { Bush(<0, .1, 0>, .26) Leaf() }
object { Bloom(<-.1, .28, -.16>, .09, 45) Snow() }
object { Drum(<0, 0, 0>, 1.05, .045, .01) Wood() }
object { Block(<0, 1, -.04>, <.62, .05, .62>, .02) Wood() }
object { Block(<0, 1.03, 0>, <.48, .42, .42>, .02) Butter() }
object { Block(<0, -.17, 0>, <.34, .34, .41>, .02) Butter() rotate <0, 0, 45> translate <0, 1.44, 0> }
object { Coin(<0, 1.35, -.21>, .09, .02) Cocoa() }
#for (Side, -1, 1, 2)
  object { Block(<Side * .21, 0, 0>, <.48, .06, .56>, .025) Coral() rotate <0, 0, -Side * 45> translate <0, 1.69, 0> }
#end
object { Egg(<-.17, 1.13, -.3>, <.1, .08, .075>) Sky() }
object { Ball(<-.22, 1.23, -.31>, .06) Sky() }
object { Egg(<-.28, 1.22, -.33>, <.035, .015, .02>) Amber() }
object { Ball(<-.23, 1.245, -.365>, .012) Ink() }
