// Spring Wreath
object { Hoop(<0, .52, -.06>, .28, .08) Leaf() }
#for (I, 0, 13)
  object { Egg(<.31, 0, -.08>, <.06, .13, .04>) Lime() rotate <0, 0, I * 26> translate <0, .52, -.02> }
#end
#for (I, 0, 6)
  object { Bloom(<.28, 0, 0>, .1, 90) Assorted(I * 5) rotate <0, 0, I * 45 - 45> translate <0, .52, -.16> }
#end
object { Bow(<0, .24, -.17>, .17) Coral() }
