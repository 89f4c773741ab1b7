// Fresh from the meadow.
#declare Headband = union {
  object { Ring(y * .27, .42, .02) Of(Moss) }
  #for (K, 0, 11) object { #if (mod(K, 2)) Bloom(.075, Snow, Lemon) #else Bloom(.095, Pink, Lemon) #end Clipped(K * 30, 57) } #end
  rotate x * 6
}
