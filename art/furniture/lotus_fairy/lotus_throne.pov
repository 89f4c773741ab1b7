// Lotus Throne
object { Drum(<0, 0, 0>, .08, .48, .04) Leaf() }
object { Whorl(<0, .08, 0>, 10, .56, .32, 58) Rose() }
object { Pad(<0, .34, -.03>, <.66, .28, .66>, 0) Butter() }
#for (I, -2, 2)
  object { Petal(<0, 0, 0>, 1.1 - abs(I) * .16, .44, 4, 0) Rose() rotate <0, 0, I * 24> translate <0, .3, .38 - abs(I) * .02> }
#end
#for (I, 0, 3)
  object { Petal(<0, 0, 0>, .74, .32, 2, 0) Blush() rotate <0, 0, I * 26 - 39> translate <0, .32, .29> }
#end
