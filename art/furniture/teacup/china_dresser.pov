// China Dresser
object { Legs(.72, .24, .14, .07) Cream() }
object { Block(<0, .1, .05>, <1.7, .62, .72>, .05) Lilac() }
object { Block(<0, .7, .05>, <1.8, .07, .8>, .03) Cream() }
object { Case(<0, .74, .24>, <1.6, 1.15, .36>, 2) Lilac() }
object { Arch(<0, 0, 0>, 1.5, .8, .08) Cream() scale <1, .35, 1> translate <0, 1.95, .3> }
object { Block(<0, 1.87, .24>, <1.74, .08, .44>, .03) Cream() }
object { Teapot(<.4, .78, -.1>, .15) Snow() }
object { Teacup(<-.45, .78, -.12>, .09) Rose() }
object { Teacup(<-.12, .78, -.12>, .09) Mint() }
#for (I, -1, 1)
  object { Drawer(<I * .54, .41, -.31>, .48, .46) Cream() }
  object { Coin(<I * .47, 1.56, .18>, .19, .03) Snow() }
  object { Hoop(<I * .47, 1.56, .165>, .13, .018) Denim() }
#end
