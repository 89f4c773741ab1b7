// Joggers with a side stripe.
#declare Hips = object { Seat(.008) Of(Plum) }
#declare Leg = union { object { Trouser(.86, .078) Of(Plum) } union { LegRing(.86, .064, .02) LegRing(.56, .078, .01) LegRing(.66, .076, .01) Of(Snow) } }
