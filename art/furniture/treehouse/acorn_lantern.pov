// Acorn Lantern
object { Dome(<.2, 0, 0>, <.26, .12, .26>) Leaf() }
object { Bend(<.22, 0, 0>, <.32, .9, 0>, <.2, 1.7, 0>, .07, .045) Walnut() }
object { Bend(<.2, 1.7, 0>, <.02, 1.84, 0>, <-.2, 1.76, 0>, .045, .03) Walnut() }
object { Capsule(<-.16, 1.78, 0>, <-.16, 1.5, 0>, .012) Cocoa() }
object { Egg(<-.16, 1.26, 0>, <.19, .24, .19>) Butter() Glow(.5) }
object { Dome(<-.16, 1.33, 0>, <.23, .19, .23>) Walnut() }
object { Beads(<-.16, 1.34, 0>, .21, 14, .045) Wood() }
object { Whorl(<.2, 1.72, 0>, 3, .3, .16, 55) Lime() }
object { Petal(<.3, .8, 0>, .28, .15, 50, 130) Lime() }
