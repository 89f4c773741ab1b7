// Wishing Crystals
union {
  object { Dome(<0, 0, 0>, <.28, .1, .28>) Stone() }
  #for (I, 0, 5)
    intersection {
      #for (J, 0, 2)
        object { Block(<0, 0, 0>, <.13, 1, 1>, .002) rotate <0, J * 60, 0> }
      #end
      Taper(<0, 0, 0>, .5, <0, .62 - min(I, 1) * .2, 0>, .002)
      Tint(196 - mod(I, 2) * 30, 176 + mod(I, 2) * 36, 244) Gloss() Glow(.2) rotate <min(I, 1) * 32, I * 72, 0>
    }
  #end
  scale 1.2
}
