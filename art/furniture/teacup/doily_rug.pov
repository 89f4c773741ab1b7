// Doily Rug
object { Scallops(<0, 0, 0>, 1.24, 20, .21) Snow() }
object { Drum(<0, 0, 0>, .034, 1.25, .015) Snow() }
object { Scallops(<0, .008, 0>, 1.26, 20, .07) Sky() }
object { Drum(<0, 0, 0>, .038, 1.02, .015) Sky() }
object { Whorl(<0, 0, 0>, 12, .92, .26, 90) Snow() scale <1, .2, 1> translate <0, .04, 0> }
object { Drum(<0, 0, 0>, .055, .2, .015) Blush() }
