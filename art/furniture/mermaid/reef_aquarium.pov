// Reef Aquarium
object { Block(<0, 0, 0>, <1.8, .55, .78>, .06) Snow() }
object { Block(<0, .55, 0>, <1.66, .1, .64>, .03) Sand() }
object { Block(<0, .56, 0>, <1.72, .89, .7>, .04) Glass() }
object { Frame(<0, 0, 0>, 1.72, .7, .035) Teal() rotate <90, 0, 0> translate <0, 1.45, 0> }
object { Fish(<-.3, 1.05, -.12>, .24) Amber() }
object { Fish(<0, 0, 0>, .18) Rose() rotate <0, 180, 0> translate <.3, 1.18, -.1> }
object { Whorl(<-.6, .62, .1>, 5, .62, .14, 14) Leaf() }
object { Bush(<.15, .72, 0>, .14) Lilac() }
#for (I, -1, 1)
  object { Bend(<.55, .62, .05>, <.55 + I * .12, .8, .05>, <.55 + I * .16, 1.02 - abs(I) * .08, .05>, .05, .035) Coral() }
  object { Ball(<-.5 + I * .03, 1.26 + I * .1, -.15>, .03) Snow() }
#end
#for (Side, -1, 1, 2)
  object { Drawer(<Side * .43, .28, -.39>, .78, .4) Sky() }
#end
