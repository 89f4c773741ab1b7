// Sunburst Clock
#for (I, 0, 11)
  union {
    object { Capsule(<0, 0, 0>, <.4, 0, 0>, .014) Gold() }
    object { Ball(<.42, 0, 0>, .055) Assorted(I * 2 + 1 + mod(I, 2)) }
    rotate <0, 0, I * 30> translate <0, .5, -.05>
  }
#end
object { Coin(<0, .5, -.06>, .22, .08) Walnut() }
object { Coin(<0, .5, -.1>, .18, .02) Cream() }
object { Capsule(<0, .5, -.115>, <0, .64, -.115>, .013) Ink() }
object { Capsule(<0, .5, -.115>, <-.09, .45, -.115>, .016) Ink() }
