// Lined with fleece.
#declare Shoe = union { Shaft(.7) object { LegRing(.7, .066, .03) Of(Snow) } union { Upper() object { Sole(.03) Of(Snow) } transform OnFoot } Of(Violet) }
