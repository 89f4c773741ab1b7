// Teddy Bear
union {
  object { Egg(<0, .2, 0>, <.19, .21, .17>) Wood() }
  object { Egg(<0, .52, 0>, <.22, .19, .19>) Wood() }
  object { Egg(<0, .47, -.15>, <.085, .065, .06>) Cream() }
  Face(<0, .52, -.195>, .2)
  object { Egg(<0, .19, -.1>, <.11, .12, .09>) Cream() }
  object { Bow(<0, .35, -.17>, .1) Cherry() }
  object { Ball(<0, .1, .18>, .06) Wood() }
  #for (Side, -1, 1, 2)
    object { Ball(<Side * .16, .68, 0>, .075) Wood() }
    object { Ball(<Side * .16, .68, -.04>, .045) Blush() }
    object { Capsule(<Side * .16, .3, 0>, <Side * .24, .2, -.09>, .06) Wood() }
    object { Capsule(<Side * .1, .08, -.05>, <Side * .17, .08, -.22>, .078) Wood() }
    object { Ball(<Side * .18, .085, -.255>, .052) Cream() }
  #end
  scale 1.2
}
