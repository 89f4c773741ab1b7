// Pebble Table
object { Legs(.58, .2, .46, .05) Cocoa() }
object { Drum(<0, 0, 0>, .08, .48, .04) Wood() scale <2, 1, 1> translate <0, .43, 0> }
object { Drum(<0, 0, 0>, .02, .42, .009) Cream() scale <2.12, 1, 1> translate <0, .5, 0> }
object { Block(<0, .2, 0>, <1.2, .035, .4>, .015) Walnut() }
object { Tome(<-.1, .235, -.05>, .36, .06, 10) Teal() }
