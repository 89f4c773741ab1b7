// Jellyfish Lamp
object { Dome(<0, 0, 0>, <.28, .1, .28>) Sand() }
object { Capsule(<0, 0, 0>, <0, 1.4, 0>, .025) Silver() }
object { Dome(<0, 1.35, 0>, <.4, .42, .4>) Lilac() Glow(.3) }
object { Beads(<0, 1.35, 0>, .36, 14, .075) Blush() Glow(.3) }
object { Face(<0, 1.53, -.37>, .26) rotate <0, -35, 0> }
#for (I, 0, 6)
  union {
    Bend(<.22, 1.32, 0>, <.28, 1.12, 0>, <.22, .95, 0>, .035, .03)
    Bend(<.22, .95, 0>, <.18, .78, 0>, <.26, .6 + mod(I, 2) * .12, 0>, .03, .016)
    Assorted(mod(I, 2) * 2) Glow(.2) rotate <0, I * 51, 0>
  }
#end
