// Teaspoon Lamp
object { Drum(<0, 0, 0>, .06, .3, .03) Snow() }
object { Ring(<0, .06, 0>, .28, .015) Gold() }
object { Egg(<0, .3, 0>, <.14, .26, .04>) Silver() rotate <0, -45, 0> }
object { Capsule(<0, .4, 0>, <0, 1.5, 0>, .03) Silver() }
object { Dome(<0, 1.38, 0>, <.36, .44, .36>) Wedges(8, Sky(), Snow()) Glow(.2) }
object { Ring(<0, 1.38, 0>, .35, .028) Gold() }
object { Drum(<0, 1.78, 0>, .07, .15, .02) Gold() }
object { Hoop(<.38, 1.6, 0>, .11, .028) Gold() rotate <0, -45, 0> }
object { Capsule(<-.2, 1.38, -.2>, <-.2, 1.08, -.2>, .008) Cocoa() }
object { Block(<-.2, .96, -.2>, <.1, .12, .03>, .01) Coral() }
