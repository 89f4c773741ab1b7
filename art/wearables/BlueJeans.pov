// Jeans with turned-up hems.
#declare Hips = object { Seat(.008) Of(Denim) }
#declare Leg = union { object { Trouser(.84, .08) Of(Denim) } object { LegRing(.84, .072, .018) Of(Ice) } }
