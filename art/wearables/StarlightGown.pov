// Midnight blue, scattered with stars.
#declare Top = union { object { Bodice(.47) Of(Navy) } union { Band(.48, .016) Neckband(.02) object { Star(.055) Pinned(.62, 0) } Of(Lemon) } }
#declare Sleeve = object { Tube(.9, .034) Of(Plum) }
#declare Hips = union {
  object { Skirt(.1, .34, 7) pigment { gradient y pigment_map { [.1 Plum] [.42 Navy] } } }
  #for (K, 0, 15) object { Star(.032) rotate x * 20 rotate y * K * 22.5 translate SkirtPoint(.1, .365, .4 + mod(K * 2, 3) * .21, K * 22.5) Of(Lemon) } #end
  object { Piping(.1, .345, 1, .012) Of(Lemon) }
}
