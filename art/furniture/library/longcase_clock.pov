// Grandfather Clock
object { Block(<0, 0, .05>, <.76, .36, .56>, .05) Walnut() }
object { Block(<0, .3, .05>, <.58, 1.2, .44>, .04) Walnut() }
object { Arch(<0, 1.42, .05>, .76, .86, .54) Walnut() }
object { Block(<0, 1.38, .05>, <.84, .08, .6>, .03) Wood() }
object { Block(<0, .34, .05>, <.8, .06, .6>, .03) Wood() }
object { Arch(<0, .5, -.17>, .38, .8, .03) Cocoa() }
object { Capsule(<0, 1.2, -.2>, <.05, .72, -.2>, .016) Gold() }
object { Coin(<.05, .7, -.2>, .1, .03) Gold() }
object { Coin(<0, 1.88, -.22>, .28, .04) Cream() }
object { Hoop(<0, 1.88, -.24>, .28, .025) Gold() }
object { Beads(<0, 0, 0>, .21, 12, .014) Cocoa() rotate <90, 0, 0> translate <0, 1.88, -.245> }
object { Capsule(<0, 1.88, -.25>, <-.1, 1.96, -.25>, .016) Ink() }
object { Capsule(<0, 1.88, -.25>, <.12, 2.02, -.25>, .013) Ink() }
object { Ball(<0, 2.33, 0>, .07) Gold() }
