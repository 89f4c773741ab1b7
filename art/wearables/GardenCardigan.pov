// A lilac cardigan with a brooch.
#declare Top = union {
  object { Coat(.41) Patch(Vee(.58), Milk, Violet) }
  object { Band(.41, .022) Of(Violet) } object { Collar() Of(Snow) } object { Buttons(.45, .55, 3) Of(Gold) }
  object { Bloom(.036, Lemon, Carrot) Pinned(.62, -42) }
}
#declare Sleeve = union { Tube(.95, .008) Cuff(1) Of(Violet) }
