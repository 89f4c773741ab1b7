// Warm brown and wide at the ankle.
#declare Hips = object { Seat(.008) Of(Tan) }
#declare Leg = union { Trouser(.52, .078) LegTube(.5, .9, .078, .105) LegRing(.9, .096, .01) Of(Tan) }
