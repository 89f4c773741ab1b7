// Straight hair down to the waist.
#declare Hair = union { Curtain(84, 190, .07, 0, .4) PartedFringe() SideLocks(160) }
