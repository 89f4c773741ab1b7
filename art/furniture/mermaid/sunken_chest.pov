// Sunken Treasure
object { Block(<0, 0, -.04>, <.82, .44, .6>, .04) Walnut() }
object { Dome(<0, .42, -.04>, <.37, .16, .27>) Gold() }
object { Block(<0, .24, -.35>, <.14, .16, .04>, .02) Gold() }
#for (Side, -1, 1, 2)
  object { Block(<Side * .28, 0, -.04>, <.09, .445, .62>, .02) Gold() }
#end
union {
  object { Pad(<0, .3, 0>, <.84, .62, .2>, 0) Walnut() }
  object { Block(<0, .06, -.09>, <.66, .48, .04>, .018) Cherry() }
  rotate <16, 0, 0> translate <0, .42, .26>
}
#for (I, 0, 5)
  object { Coin(<0, 0, 0>, .06, .02) Gold() rotate <50 + I * 9, I * 70, 0> translate <sin(I * 2.2) * .25, .55, cos(I * 2.2) * .14 - .05> }
#end
object { Beads(<0, 0, 0>, .13, 12, .03) Snow() rotate <65, 0, 0> translate <-.15, .42, -.35> }
object { Heart(<.12, .63, -.05>, .09) Teal() Gloss() }
