// Hillside Picture
object { Block(<0, .18, -.03>, <.76, .62, .04>, .01) Ice() }
object { Frame(<0, .49, -.05>, .78, .64, .05) Wood() }
object { Dome(<-.12, .2, -.05>, <.26, .3, .015>) Leaf() }
object { Dome(<.14, .2, -.06>, <.24, .2, .015>) Lime() }
object { Coin(<.18, .63, -.05>, .08, .02) Butter() }
object { Capsule(<-.2, .82, -.02>, <0, .96, -.02>, .012) Cocoa() }
object { Capsule(<.2, .82, -.02>, <0, .96, -.02>, .012) Cocoa() }
object { Ball(<0, .96, -.03>, .03) Gold() }
