// A waistcoat, shirt and bow tie.
#declare Top = union { object { Bodice(.42) Patch(Vee(.57), Snow, Plum) } object { Buttons(.46, .54, 2) Of(Gold) } object { Bow(.058) Pinned(.71, 0) Of(Gold) } }
#declare Sleeve = union { Tube(.95, 0) Cuff(1) Of(Snow) }
