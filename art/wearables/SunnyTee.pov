// A yellow tee with a daisy.
#declare Top = union { object { Bodice(.43) Of(Lemon) } object { Neckband(.022) Of(Snow) } object { Bloom(.058, Snow, Carrot) Pinned(.59, 0) } }
#declare Sleeve = object { Tube(.42, .008) Of(Lemon) }
