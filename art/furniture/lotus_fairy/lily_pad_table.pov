// Lily Pad Table
object { Dome(<0, 0, 0>, <.34, .07, .34>) Sky() Gloss() }
object { Bend(<0, 0, 0>, <.1, .3, 0>, <0, .55, 0>, .06, .05) Pine() }
object { Drum(<0, .55, 0>, .07, .48, .03) Wedges(9, Lime(), Tint(156, 204, 116)) }
object { Ring(<0, .62, 0>, .47, .03) Leaf() }
object { Bend(<0, .03, 0>, <-.18, .12, -.1>, <-.26, .24, -.16>, .02, .02) Pine() }
object { Whorl(<-.26, .23, -.16>, 5, .2, .1, 18) Rose() }
