// Koi Pond
object { Drum(<0, 0, 0>, .14, .82, .02) Tint(130, 206, 216) Gloss() }
#for (I, 0, 14)
  object { Egg(<.8, .1, 0>, <.15, .13 + mod(I, 3) * .03, .19>) Tint(206 + mod(I, 2) * 18, 200 + mod(I, 2) * 16, 218) rotate <0, I * 24, 0> }
#end
object { Fish(<0, 0, 0>, .24) Amber() rotate <90, 30, 0> translate <-.2, .14, -.25> }
object { Fish(<0, 0, 0>, .2) Snow() rotate <90, 200, 0> translate <-.25, .14, .25> }
object { Drum(<.3, .14, -.1>, .02, .22, .008) Leaf() }
object { Whorl(<.3, .16, -.1>, 7, .22, .12, 50) Rose() }
object { Ball(<.3, .24, -.1>, .05) Butter() }
#for (I, 0, 2)
  object { Capsule(<.3 + I * .1, .1, .5>, <.28 + I * .15, .8 + mod(I, 2) * .2, .55>, .014) Leaf() }
  object { Capsule(<.28 + I * .15, .66 + mod(I, 2) * .2, .55>, <.28 + I * .15, .82 + mod(I, 2) * .2, .55>, .04) Walnut() }
#end
