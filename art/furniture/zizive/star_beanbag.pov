// Star Beanbag
object { Pad(<0, .19, -.03>, <.92, .4, .88>, 0) Lilac() }
object { Star(<0, 0, 0>, .58) Butter() rotate <14, 0, 0> translate <0, .66, .26> }
Face(<0, .76, .13>, .26)
