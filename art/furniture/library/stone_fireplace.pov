// Fireside Hearth
object { Block(<0, 0, 0>, <1.86, .1, .92>, .04) Stone() }
difference {
  object { Block(<0, 0, .15>, <1.6, 1.2, .6>, .05) Cream() }
  object { Arch(<0, .1, -.1>, .96, .86, .8) Cocoa() }
}
#for (I, -3, 3)
  object { Block(<0, .47, 0>, <.19, .17, .1>, .03) Peach() rotate <0, 0, I * 28> translate <0, .47, -.15> }
#end
object { Block(<0, 1.18, .12>, <1.86, .11, .72>, .04) Walnut() }
object { Capsule(<-.28, .17, -.2>, <.26, .2, -.05>, .07) Walnut() }
object { Capsule(<.28, .17, -.22>, <-.2, .2, 0>, .07) Walnut() }
object { Egg(<0, .42, -.1>, <.17, .27, .1>) Amber() Glow(.7) }
object { Egg(<-.18, .33, -.1>, <.1, .16, .08>) Coral() Glow(.7) }
object { Egg(<.18, .34, -.1>, <.1, .17, .08>) Coral() Glow(.7) }
object { Egg(<0, .34, -.18>, <.09, .15, .06>) Butter() Glow(.9) }
object { Candle(<-.66, 1.29, .1>, .3) Cream() }
object { Candle(<-.48, 1.29, .05>, .18) Cream() }
Books(<.3, 1.29, .15>, 4, 1)
