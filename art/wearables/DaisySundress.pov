// Sleeveless, with daisies round the hem.
#declare Top = union { object { Bodice(.47) Above(.68, Snow, Grass) } object { Band(.48, .016) Of(Snow) } object { Bloom(.045, Snow, Lemon) Pinned(.5, -30) } }
#declare Hips = union {
  object { Skirt(.23, .3, 0) Of(Grass) }
  #for (K, 0, 11) object { Bloom(.04, Snow, Lemon) rotate x * 18 rotate y * K * 30 translate SkirtPoint(.23, .312, .8, K * 30) } #end
}
