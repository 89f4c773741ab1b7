// Berry Lights
object { Bend(<-.92, .9, -.05>, <0, .62, -.08>, <.92, .9, -.05>, .018, .018) Leaf() }
#for (I, -2, 2)
  union {
    object { Capsule(<0, 0, 0>, <0, -.14, 0>, .01) Leaf() }
    object { Egg(<0, -.26, 0>, <.12, .14, .12>) Assorted(I * 5 + 16) Glow(.4) }
    object { Whorl(<0, -.1, 0>, 5, .13, .08, 120) Leaf() }
    object { Petal(<.15, 0, 0>, .18, .1, 40, 90) Lime() }
    translate <I * .36, .62 + I * I * .043, -.13>
  }
#end
