// Kitchen Sink
object { Block(<0, 0, .02>, <1.9, .74, .8>, .04) Cream() }
difference {
  object { Block(<0, .72, 0>, <1.98, .1, .9>, .04) Wood() }
  object { Block(<-.42, .76, -.04>, <.7, .3, .5>, .04) Snow() }
}
object { Frame(<0, 0, 0>, .72, .52, .035) Snow() rotate <90, 0, 0> translate <-.42, .82, -.04> }
object { Block(<-.42, .765, -.04>, <.68, .02, .48>, .005) Sky() Gloss() }
object { Bend(<-.42, .8, .33>, <-.42, 1.18, .24>, <-.42, 1.06, .05>, .035, .03) Silver() }
object { Ball(<-.6, .86, .33>, .05) Sky() }
object { Ball(<-.24, .86, .33>, .05) Coral() }
#for (I, -1, 1)
  object { Drawer(<I * .61, .38, -.39>, .56, .56) Mint() }
#end
object { Block(<.5, .82, 0>, <.6, .03, .46>, .01) Gingham(.14, Coral()) }
#for (I, 0, 3)
  object { Coin(<0, 0, 0>, .17, .03) Assorted(I) rotate <0, 90, 0> translate <.33 + I * .11, 1.01, 0> }
#end
