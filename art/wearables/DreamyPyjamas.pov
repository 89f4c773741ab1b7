// Soft stripes for bedtime.
#declare Top = union { object { Coat(.41) Gores(Ice, Azure, 12) } object { Collar() Of(Snow) } object { Buttons(.47, .65, 3) Of(Lemon) } }
#declare Sleeve = union { object { Tube(.95, .008) Gores(Ice, Azure, 5) } object { Cuff(1) Of(Snow) } }
#declare Hips = object { Seat(.008) Of(Azure) }
#declare Leg = union { object { Trouser(.86, .088) Gores(Ice, Azure, 6) } object { LegRing(.86, .078, .016) Of(Snow) } }
