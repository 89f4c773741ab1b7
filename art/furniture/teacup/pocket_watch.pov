// Teatime Watch
object { Coin(<0, .42, -.05>, .36, .1) Gold() }
object { Coin(<0, .42, -.095>, .3, .03) Snow() }
object { Beads(<0, 0, 0>, .24, 12, .018) Rose() rotate <90, 0, 0> translate <0, .42, -.11> }
object { Capsule(<0, .42, -.12>, <0, .62, -.12>, .014) Ink() }
object { Capsule(<0, .42, -.12>, <.11, .33, -.12>, .018) Ink() }
object { Drum(<0, .76, -.05>, .09, .055, .02) Gold() }
object { Bow(<0, .9, -.07>, .16) Rose() }
