// Play Tent
difference {
  object { Taper(<0, 0, 0>, .94, <0, 1.8, 0>, .06) Stripes(y, .5, Cream(), Mint()) }
  object { Taper(<0, -.1, 0>, .92, <0, 1.66, 0>, .03) Butter() }
  object { Taper(<0, -.1, -.7>, .52, <0, 1.3, -.34>, .02) Cream() }
}
object { Drum(<0, 0, 0>, .04, .85, .015) Peach() }
object { Pad(<0, .16, -.3>, <.55, .24, .45>, 0) Rose() }
object { Ring(<0, 1.74, 0>, .1, .035) Coral() }
#for (I, 0, 4)
  object { Capsule(<.08, 1.6, 0>, <-.16, 2.15, 0>, .028) Wood() rotate <0, I * 72, 0> }
#end
#for (Side, -1, 1, 2)
  object { Bend(<0, 1.3, -.34>, <Side * .24, .6, -.62>, <Side * .46, .04, -.82>, .03, .06) Coral() }
#end
object { Star(<0, 1.44, -.27>, .1) Butter() }
