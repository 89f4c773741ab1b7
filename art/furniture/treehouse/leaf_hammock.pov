// Leaf Hammock
#for (Side, -1, 1, 2)
  object { Dome(<0, 0, Side * 1.25>, <.3, .1, .24>) Leaf() }
  object { Bend(<0, 0, Side * 1.25>, <0, .7, Side * 1.36>, <0, 1.4, Side * 1.3>, .11, .07) Walnut() }
  object { Bush(<0, 1.55, Side * 1.28>, .3) Leaf() }
  object { Capsule(<0, 1.12, Side * 1.3>, <0, .72, Side * .95>, .02) Cream() }
  object { Ball(<-.18, 1.5, Side * 1.28 - .2>, .06) Cherry() }
#end
object { Bowl(<0, .72, 0>, <.46, .36, 1.05>) Lime() }
object { Egg(<0, .54, 0>, <.36, .07, .85>) Stripes(z, .24, Cream(), Butter()) }
object { Pad(<0, .7, .62>, <.46, .16, .34>, -24) Snow() }
