// Dungarees with a pencil in the bib.
#declare Top = union {
  object { Bodice(.43) Patch(Bib(), Denim, Gold) } object { Pocket(.56, 0, .05) Of(Azure) }
  object { Limb(0, .009, <.012, .05, 0>, .009) Pinned(.59, -6) Of(Cherry) }
  #for (Side, -1, 1, 2) sphere { 0, .016 Pinned(.66, Side * 27) Of(Snow) } #end
}
#declare Sleeve = union { Tube(.55, .004) Cuff(.6) Of(Gold) }
#declare Hips = object { Seat(.012) Of(Denim) }
#declare Leg = union { object { Trouser(.8, .088) Of(Denim) } object { LegRing(.8, .078, .018) Of(Azure) } }
