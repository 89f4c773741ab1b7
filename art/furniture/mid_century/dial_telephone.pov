// Dial Telephone
union {
  object { Taper(<0, 0, 0>, .25, <0, .24, 0>, .14) Butter() Gloss() }
  object { Bend(<-.22, .3, 0>, <0, .37, 0>, <.22, .3, 0>, .045, .045) Butter() Gloss() }
  #for (Side, -1, 1, 2)
    object { Dome(<Side * .23, .22, 0>, <.095, .11, .095>) Butter() Gloss() }
    object { Capsule(<Side * .08, .22, 0>, <Side * .08, .32, 0>, .018) Silver() }
  #end
  union {
    object { Drum(<0, 0, 0>, .03, .11, .01) Snow() }
    object { Beads(<0, .025, 0>, .075, 8, .017) Cocoa() }
    rotate <-64, 0, 0> translate <0, .125, -.185>
  }
  scale 1.2
}
