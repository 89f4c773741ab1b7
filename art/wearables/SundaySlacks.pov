// Straight dark trousers.
#declare Hips = object { Seat(.008) Of(Coal) }
#declare Leg = object { Trouser(.9, .084) Of(Coal) }
