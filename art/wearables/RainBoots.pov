// Green rubber boots.
#declare Shoe = union { Shaft(.62) object { LegRing(.62, .072, .012) Of(Snow) } union { Upper() object { Sole(.028) Of(Moss) } transform OnFoot } Of(Grass) finish { Glossy } }
