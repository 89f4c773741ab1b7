// Ivy Curtains
object { Coin(<0, 1, -.02>, .62, .04) Sky() Glow(.3) }
object { Hoop(<0, 1, -.04>, .64, .08) Wood() }
object { Capsule(<0, .4, -.05>, <0, 1.6, -.05>, .035) Wood() }
object { Capsule(<-.6, 1, -.05>, <.6, 1, -.05>, .035) Wood() }
object { Bend(<-.92, 1.8, -.14>, <0, 1.86, -.14>, <.92, 1.78, -.14>, .055, .04) Walnut() }
#for (I, -4, 4)
  #local Leaves = 1 + abs(I) * abs(I) * .45;
  #ifdef (Drawn) #local Leaves = 8 + mod(I + 4, 2); #end
  #for (J, 0, Leaves)
    object { Heart(<0, 0, 0>, .105) Tint(104 + mod(I + J + 4, 2) * 50, 174 + mod(I + J + 4, 2) * 28, 116) rotate <0, 0, sin(J * 2 + I) * 30> translate <I * .2 + sin(J * 2) * .03, 1.76 - J * .17, -.19> }
  #end
#end
