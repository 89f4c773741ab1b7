// Wise Owl
union {
  object { Tome(<0, 0, 0>, .48, .09, 0) Cherry() }
  object { Egg(<0, .35, 0>, <.21, .27, .19>) Walnut() }
  object { Egg(<0, .27, -.08>, <.15, .16, .13>) Sand() }
  object { Taper(<0, .43, -.17>, .035, <0, .37, -.22>, .008) Amber() }
  #for (Side, -1, 1, 2)
    object { Coin(<Side * .085, .47, -.15>, .08, .04) Snow() }
    object { Ball(<Side * .085, .47, -.16>, .035) Ink() }
    object { Hoop(<Side * .085, .47, -.175>, .08, .01) Gold() }
    object { Taper(<Side * .11, .54, 0>, .07, <Side * .18, .68, 0>, .012) Walnut() }
    object { Egg(<Side * .2, .3, .02>, <.05, .16, .11>) Cocoa() }
    object { Egg(<Side * .07, .1, -.14>, <.05, .025, .05>) Amber() }
  #end
  scale 1.2
}
