// Butterfly Mirror
#for (Side, -1, 1, 2)
  object { Egg(<.42, 0, 0>, <.44, .3, .05>) Lilac() rotate <0, 0, 90 - Side * 52> translate <0, 1.05, -.04> }
  object { Egg(<.3, 0, 0>, <.34, .24, .05>) Rose() rotate <0, 0, -90 + Side * 48> translate <Side * .05, .9, -.04> }
  object { Ball(<Side * .52, 1.46, -.06>, .08) Snow() }
  object { Ball(<Side * .4, .6, -.06>, .06) Snow() }
  object { Bend(<0, 1.4, -.08>, <Side * .07, 1.65, -.08>, <Side * .2, 1.76, -.08>, .014, .014) Gold() }
  object { Ball(<Side * .2, 1.76, -.08>, .04) Gold() }
#end
object { Egg(<0, 1, -.09>, <.31, .48, .04>) Gold() }
object { Egg(<0, 1, -.115>, <.26, .42, .03>) Ice() Gloss() Glow(.2) }
