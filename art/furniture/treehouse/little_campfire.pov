// Campfire
#for (I, 0, 8)
  object { Egg(<.37, .07, 0>, <.1, .08 + mod(I, 2) * .02, .125>) Stone() rotate <0, I * 40, 0> }
#end
#for (I, 0, 4)
  object { Capsule(<.26, .06, 0>, <.05, .2, 0>, .055) Walnut() rotate <0, I * 72, 0> }
#end
object { Ball(<0, .33, 0>, .17) Amber() Glow(.6) }
object { Bend(<0, .34, 0>, <.02, .54, 0>, <-.03, .74, 0>, .165, .015) Amber() Glow(.6) }
object { Bend(<-.09, .3, -.09>, <-.1, .4, -.1>, <-.09, .52, -.09>, .09, .012) Butter() Glow(.8) }
object { Bend(<.1, .28, -.06>, <.18, .4, -.1>, <.17, .54, -.1>, .08, .012) Coral() Glow(.6) }
