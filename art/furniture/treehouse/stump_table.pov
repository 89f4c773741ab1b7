// Stump Table
object { Drum(<0, 0, 0>, .6, .42, .04) Wedges(11, Walnut(), Tint(156, 106, 76)) }
object { Drum(<0, .58, 0>, .035, .38, .015) Sand() }
object { Ring(<0, .607, 0>, .26, .014) Wood() }
object { Ring(<0, .607, 0>, .13, .014) Wood() }
object { Toadstool(<-.34, 0, -.36>, .2) Coral() }
object { Petal(<-.4, .3, .05>, .24, .14, 40, 270) Lime() }
#for (I, 0, 4)
  object { Bend(<.33, .3, 0>, <.39, .1, 0>, <.48, .04, 0>, .09, .045) Walnut() rotate <0, I * 72, 0> }
#end
