// Kneading Bench
object { Legs(.72, .26, .62, .07) Sky() }
object { Block(<0, .44, 0>, <1.6, .18, .66>, .03) Sky() }
object { Block(<0, .6, 0>, <1.86, .12, .84>, .04) Wood() }
object { Drawer(<0, .52, -.33>, .6, .13) Cream() }
object { Egg(<-.1, .72, -.05>, <.42, .012, .3>) Snow() }
object { Egg(<-.15, .77, -.05>, <.22, .12, .19>) Sand() }
object { Taper(<.22, .78, -.26>, .06, <.5, .78, .02>, .06) Walnut() }
object { Capsule(<.14, .78, -.34>, <.58, .78, .1>, .025) Walnut() }
object { Bowl(<-.64, .9, .12>, <.2, .18, .2>) Rose() }
object { Egg(<-.68, .89, .12>, <.06, .075, .06>) Snow() }
object { Egg(<-.58, .88, .08>, <.06, .075, .06>) Sand() }
object { Drum(<.68, .72, .22>, .26, .12, .04) Cream() }
object { Dome(<.68, .98, .22>, <.13, .06, .13>) Coral() }
