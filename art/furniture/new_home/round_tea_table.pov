// Little Round Table
object { Legs(.22, .22, .55, .055) Walnut() }
object { Drum(<0, .52, 0>, .09, .48, .04) Wood() }
object { Drum(<0, .2, 0>, .05, .33, .02) Wood() }
object { Scallops(<0, .592, 0>, .27, 12, .08) Snow() }
object { Drum(<0, .6, 0>, .025, .28, .01) Snow() }
