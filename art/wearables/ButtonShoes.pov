// Strap shoes and white socks.
#declare Shoe = union {
  union { Sock(.68) LegRing(.68, .064, .012) Of(Snow) }
  union { object { Upper() Patch(Ball(<0, .125, -.03>, <.06, .05, .07>), Snow, Bark) finish { Glossy } } object { Sole(.02) Of(Coal) } transform OnFoot }
}
