// Striped for the beach.
#declare Hips = object { Seat(.008) Of(Teal) }
#declare Leg = union { object { Trouser(.52, .094) Of(Teal) } object { LegRing(.52, .084, .016) Of(Lemon) } object { LegRing(.38, .085, .012) Of(Snow) } }
