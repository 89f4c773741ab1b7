// A white apron over gingham.
#declare Gingham = Checks(Milk, Coral, 14, .08)
#declare Top = union { object { Bodice(.47) Patch(Bib(), Snow, Coral) } object { Heart(.04) Pinned(.59, 0) Of(Cherry) } union { Band(.48, .018) object { Bow(.11) Pinned(.5, 180) } Of(Snow) } }
#declare Sleeve = object { Puff() Of(Coral) }
#declare Hips = union { object { Skirt(.21, .3, 8) Patch(Ball(<0, .46, -.3>, <.19, .21, .3>), Snow, Gingham) } object { Piping(.21, .3, 1, .013) Of(Coral) } }
