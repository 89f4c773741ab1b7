// Saucer Table
object { Drum(<0, 0, 0>, .07, .55, .03) Snow() Gloss() }
object { Bowl(<0, .62, 0>, <.44, .6, .44>) Sky() Gloss() }
object { Hoop(<.48, .36, 0>, .15, .04) Gold() rotate <0, -45, 0> }
object { Drum(<0, .62, 0>, .09, .96, .04) Snow() Gloss() }
object { Ring(<0, .7, 0>, .94, .028) Gold() }
object { Scallops(<0, .686, 0>, .74, 18, .09) Sky() }
object { Drum(<0, .69, 0>, .029, .73, .01) Snow() }
object { Bloom(<0, 0, 0>, .22, 0) Blush() scale <1, .1, 1> translate <0, .72, 0> }
