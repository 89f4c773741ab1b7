// Sleepy Fox
union {
  object { Egg(<.05, .15, .05>, <.25, .16, .2>) Amber() }
  object { Bend(<.24, .1, .08>, <.22, .1, -.16>, <.02, .09, -.25>, .08, .09) Amber() }
  object { Egg(<-.04, .09, -.26>, <.11, .075, .075>) Snow() }
  object { Egg(<-.14, .26, -.06>, <.17, .14, .14>) Amber() }
  object { Egg(<-.14, .21, -.12>, <.15, .08, .11>) Snow() }
  object { Ball(<-.14, .235, -.23>, .022) Ink() }
  #for (Side, -1, 1, 2)
    object { Taper(<-.14 + Side * .09, .34, -.05>, .065, <-.14 + Side * .13, .5, -.05>, .012) Amber() }
    object { Ball(<-.14 + Side * .128, .48, -.05>, .022) Cocoa() }
    object { Capsule(<-.14 + Side * .05, .29, -.19>, <-.14 + Side * .1, .295, -.175>, .009) Ink() }
  #end
  scale 1.2
}
