// A red knit with a heart.
#declare Top = union { object { Coat(.42) Of(Cherry) } union { Neckband(.036) Band(.42, .024) object { Heart(.075) Pinned(.59, 0) } Of(Milk) } }
#declare Sleeve = union { object { Tube(.95, .006) Of(Cherry) } object { Cuff(1) Of(Milk) } }
