// Worn open over a white tee.
#declare Top = union {
  object { Coat(.44) Patch(Opening(.05), Snow, Denim) }
  union { Collar() Pocket(.58, 40, .032) Pocket(.58, -40, .032) Of(Azure) }
}
#declare Sleeve = union { object { Tube(.9, .004) Of(Denim) } object { Cuff(.92) Of(Azure) } }
