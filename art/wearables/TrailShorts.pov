// Sandy shorts.
#declare Hips = object { Seat(.008) Of(Sand) }
#declare Leg = union { object { Trouser(.42, .092) Of(Sand) } object { LegRing(.42, .082, .016) Of(Tan) } }
