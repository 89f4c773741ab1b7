// A chin-length bob with a straight fringe.
#declare Hair = union { Curtain(66, 140, .2, 0, .36) BluntFringe() }
