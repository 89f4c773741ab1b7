// Whale Bath
difference {
  object { Pad(<-.12, .36, 0>, <1.56, .76, .92>, 0) Denim() Gloss() }
  object { Pad(<0, .75, 0>, <1.05, .7, .64>, 0) Snow() }
}
object { Pad(<0, .56, 0>, <1.02, .1, .62>, 0) Ice() Gloss() }
object { Bend(<.55, .3, 0>, <.82, .55, 0>, <.82, .95, 0>, .22, .07) Denim() Gloss() }
object { Bush(<.2, .66, .05>, .18) Snow() }
object { Capsule(<-.68, .66, 0>, <-.68, 1, 0>, .03) Sky() }
object { Whorl(<-.68, .98, 0>, 6, .24, .12, 75) Sky() }
#for (Side, -1, 1, 2)
  object { Petal(<.82, .9, 0>, .42, .28, 58, 90 + Side * 90) Denim() Gloss() }
  object { Ball(<-.62, .42, Side * .43>, .045) Ink() }
  object { Egg(<-.52, .3, Side * .44>, <.07, .04, .025>) Blush() }
  object { Egg(<-.1, .22, Side * .46>, <.18, .08, .05>) Sky() }
#end
