// Tulip Lamp
object { Dome(<0, 0, 0>, <.27, .13, .27>) Leaf() }
object { Bend(<0, 0, 0>, <.06, .7, 0>, <0, 1.35, 0>, .04, .035) Leaf() }
object { Petal(<0, .1, 0>, .85, .3, 24, 120) Lime() }
object { Petal(<0, .1, 0>, .7, .28, 28, 300) Lime() }
object { Ball(<0, 1.62, 0>, .19) Butter() Glow(.8) }
#for (I, 0, 5)
  object { Egg(<0, 0, 0>, <.17, .3, .09>) Rose() Glow(.22) rotate <6, 0, 0> translate <0, 1.57, .16 + mod(I, 2) * .03> rotate <0, I * 60, 0> }
#end
object { Ball(<0, 1.42, 0>, .18) Rose() Glow(.2) }
