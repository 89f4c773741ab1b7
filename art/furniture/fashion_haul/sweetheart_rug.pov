// Sweetheart Rug
object { Heart(<0, 0, 0>, .98) Rose() scale <1, 1, .06> rotate <90, 0, 0> translate <0, .02, 0> }
object { Heart(<0, 0, 0>, .76) Blush() scale <1, 1, .06> rotate <90, 0, 0> translate <0, .04, .02> }
object { Bow(<0, 0, 0>, .34) Snow() scale <1, 1, .15> rotate <90, 0, 0> translate <0, .065, .1> }
