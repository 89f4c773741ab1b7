// Satin with ankle ribbons.
#declare Shoe = union { LegRing(.86, .06, .009) LegRing(.74, .063, .009) union { object { Upper() clipped_by { plane { <0, 1, .25>, .075 } } } object { Bow(.04) OnToe() Of(Snow) } transform OnFoot } Of(Pink) }
