// Sturdy, with red socks.
#declare Shoe = union { Shaft(.82) object { LegRing(.78, .064, .02) Of(Cherry) } union { Upper() object { Sole(.036) Of(Coal) } object { Bow(.034) OnToe() Of(Milk) } transform OnFoot } Of(Bark) }
