// Little Toilet
object { Taper(<0, 0, -.02>, .25, <0, .25, -.04>, .18) Snow() Gloss() }
object { Bowl(<0, .45, -.1>, <.31, .3, .36>) Snow() Gloss() }
object { Egg(<0, .49, -.1>, <.32, .06, .37>) Blush() }
object { Bloom(<0, .55, -.12>, .12, 0) Snow() }
object { Block(<0, .32, .32>, <.62, .58, .28>, .08) Snow() Gloss() }
object { Block(<0, .87, .32>, <.68, .07, .33>, .03) Blush() }
object { Capsule(<-.22, .77, .15>, <-.1, .77, .15>, .025) Gold() }
object { Pot(<.15, .94, .32>, .07, .1) Sky() }
object { Bush(<.15, 1.1, .32>, .09) Leaf() }
