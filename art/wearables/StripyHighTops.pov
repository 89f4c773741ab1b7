// Blue high-tops and knee socks.
#declare Shoe = union {
  object { Sock(.45) Of(Snow) } union { LegRing(.5, .066, .009) LegRing(.61, .065, .009) Of(Carrot) }
  union { Shaft(.84) union { Upper() object { Sole(.036) Of(Snow) } object { Star(.03) OnToe() Of(Lemon) } transform OnFoot } Of(Denim) }
}
