// Flour Sacks
object { Pad(<-.1, .34, .14>, <.62, .72, .5>, 0) Cream() }
object { Taper(<-.1, .66, .14>, .08, <-.1, .86, .14>, .17) Cream() }
object { Ring(<-.1, .72, .14>, .1, .025) Coral() }
object { Coin(<-.1, .42, -.11>, .13, .02) Denim() }
object { Star(<-.1, .42, -.125>, .08) Snow() }
object { Pad(<.2, .18, -.22>, <.46, .38, .42>, 0) Sand() }
object { Ring(<.2, .37, -.22>, .19, .05) Sand() }
object { Dome(<.2, .36, -.22>, <.18, .11, .18>) Snow() }
object { Capsule(<.22, .42, -.22>, <.36, .6, -.2>, .025) Walnut() }
