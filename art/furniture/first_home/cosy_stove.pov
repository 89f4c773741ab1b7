// Cosy Stove
object { Block(<0, 0, 0>, <.9, .78, .82>, .07) Butter() }
object { Block(<0, .75, 0>, <.92, .06, .84>, .03) Snow() }
object { Block(<0, .75, .38>, <.9, .26, .09>, .04) Butter() }
object { Block(<0, .1, -.41>, <.74, .46, .06>, .03) Cream() }
object { Block(<0, .17, -.435>, <.54, .26, .03>, .014) Cocoa() Gloss() }
object { Capsule(<-.26, .5, -.48>, <.26, .5, -.48>, .022) Silver() }
#for (I, 0, 3)
  object { Coin(<-.27 + I * .18, .66, -.42>, .042, .06) Coral() }
#end
#for (Side, -1, 1, 2)
  object { Drum(<Side * .21, .8, -.2>, .025, .13, .01) Slate() }
  object { Drum(<Side * .21, .8, .14>, .025, .13, .01) Slate() }
#end
object { Drum(<.2, .83, .1>, .18, .18, .04) Coral() Gloss() }
object { Dome(<.2, 1.01, .1>, <.185, .07, .185>) Snow() }
object { Ball(<.2, 1.1, .1>, .035) Cocoa() }
