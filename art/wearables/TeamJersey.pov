// A striped jersey with a star.
#declare Top = union { object { Bodice(.42) Gores(Grass, Snow, 8) } object { Neckband(.024) Of(Moss) } object { Star(.065) Pinned(.6, 0) Of(Gold) } }
#declare Sleeve = union { object { Tube(.45, .01) Of(Grass) } object { Cuff(.47) Of(Snow) } }
