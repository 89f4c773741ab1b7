// Hollow Tree Shelf
difference {
  object { Taper(<0, 0, 0>, .72, <0, 2, 0>, .56) Wedges(13, Walnut(), Tint(158, 108, 78)) }
  object { Arch(<0, .25, -.55>, .76, 1.4, 1) Sand() }
}
#for (J, 0, 1)
  object { Block(<0, .25 + J * .62, -.3>, <.8, .06, .6>, .02) Wood() }
  Books(<-.25, .31 + J * .62, -.38>, 5 - J, J * 2)
#end
#for (I, 0, 5)
  object { Bend(<.55, .4, 0>, <.72, .12, 0>, <.9, .05, 0>, .16, .06) Walnut() rotate <0, I * 60, 0> }
#end
#for (I, 0, 4)
  object { Bush(<.5, 2.1 + mod(I, 2) * .1, 0>, .46) Leaf() rotate <0, I * 72, 0> }
  object { Ball(<.88, 2.12 + mod(I, 2) * .2, .2>, .075) Cherry() rotate <0, I * 72, 0> }
#end
object { Bush(<0, 2.45, 0>, .52) Tint(128, 192, 122) }
object { Toadstool(<-.68, 0, -.55>, .26) Coral() }
