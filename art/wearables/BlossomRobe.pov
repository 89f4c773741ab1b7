// A wrap robe with a wide sash.
#declare Top = union {
  object { Bodice(.47) Patch(Vee(.64), Snow, Petal) }
  union { Band(.49, .022) Band(.52, .022) Band(.55, .022) object { Bow(.15) Pinned(.54, 180) } Of(Wine) }
  object { Band(.52, .008) scale <1.1, 1, 1.1> Of(Gold) }
}
#declare Sleeve = object { Tube(.92, .045) Above(-.18, Petal, Pink) }
#declare Hips = union {
  object { Skirt(.12, .24, 0) Of(Petal) }
  #for (K, 0, 9) object { Bloom(.036, Pink, Snow) rotate y * K * 36 translate SkirtPoint(.12, .25, .5 + mod(K, 2) * .32, K * 36) } #end
}
