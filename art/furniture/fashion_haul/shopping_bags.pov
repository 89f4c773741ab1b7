// Shopping Bags
union {
  object { Block(<.06, 0, .12>, <.44, .48, .2>, .015) Stripes(x, .11, Lilac(), Snow()) }
  object { Hoop(<.06, .5, .04>, .1, .012) Plum() }
  object { Hoop(<.06, .5, .2>, .1, .012) Plum() }
  object { Block(<-.1, 0, -.14>, <.36, .3, .18>, .015) Peach() }
  object { Hoop(<-.1, .31, -.22>, .08, .012) Cocoa() }
  object { Heart(<-.1, .14, -.23>, .07) Snow() }
  object { Whorl(<-.1, .24, -.13>, 4, .18, .14, 26) Mint() }
  scale 1.2
}
