// Wash Basin
object { Taper(<0, 0, .08>, .22, <0, .55, .08>, .11) Snow() Gloss() }
object { Bowl(<0, .76, 0>, <.42, .26, .36>) Snow() Gloss() }
object { Egg(<0, .68, 0>, <.33, .02, .28>) Sky() }
object { Bend(<0, .76, .3>, <0, .96, .24>, <0, .9, .1>, .03, .026) Gold() }
object { Capsule(<0, .6, .38>, <0, 1.1, .38>, .035) Gold() }
object { Coin(<0, 1.35, .38>, .31, .06) Rose() }
object { Coin(<0, 1.35, .355>, .255, .03) Ice() Gloss() Glow(.15) }
object { Capsule(<-.1, 1.36, .335>, <.04, 1.5, .335>, .014) Snow() }
object { Drum(<.3, .77, .22>, .12, .05, .01) Mint() }
object { Capsule(<.3, .85, .22>, <.33, 1, .22>, .014) Coral() }
