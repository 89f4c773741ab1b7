// Doughnut Chair
object { Legs(.24, .24, .2, .06) Cocoa() }
object { Drum(<0, .15, -.03>, .26, .43, .12) Tint(232, 178, 110) }
object { Egg(<0, .41, -.05>, <.38, .09, .38>) Cream() }
union {
  object { Hoop(<0, 0, 0>, .31, .17) Tint(232, 178, 110) }
  object { Hoop(<0, 0, -.045>, .31, .155) Rose() Gloss() }
  #for (I, 0, 13)
    object { Capsule(<-.025, 0, 0>, <.025, 0, 0>, .016) Assorted(I + 1) rotate <0, 0, I * 50> translate <.27 + mod(I, 2) * .08, 0, -.195> rotate <0, 0, I * 26> }
  #end
  rotate <8, 0, 0> translate <0, .85, .3>
}
