// Standing Globe
#for (I, 0, 2)
  object { Bend(<0, .4, 0>, <.16, .2, 0>, <.32, .04, 0>, .05, .04) Walnut() rotate <0, I * 120, 0> }
#end
object { Ball(<0, .42, 0>, .09) Walnut() }
object { Capsule(<0, .4, 0>, <0, .6, 0>, .04) Gold() }
union {
  object { Ball(<0, 0, 0>, .36) Sky() Gloss() }
  object { Hoop(<0, 0, 0>, .42, .022) Gold() }
  object { Ball(<0, .45, 0>, .04) Gold() }
  #for (I, 0, 13)
    object { Egg(<0, .31, 0>, <.12 + mod(I, 3) * .03, .065, .11>) Lime() rotate <20 + I * 9, I * 83, 0> }
  #end
  rotate <0, -40, 20> translate <0, 1, 0>
}
