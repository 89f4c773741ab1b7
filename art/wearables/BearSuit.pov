// A plush suit with a round tail.
#declare Top = union { object { Coat(.4) Patch(Ball(<0, .54, -.2>, <.115, .13, .15>), Milk, Tan) } sphere { <0, .44, .21>, .06 Of(Milk) } object { Bow(.06) Pinned(.72, 0) Of(Cherry) } }
#declare Sleeve = object { Limb(0, .07, -y * .275, .07) Of(Tan) }
#declare Hips = object { Seat(.02) Of(Tan) }
#declare Leg = union { Trouser(.86, .086) LegRing(.86, .07, .022) Of(Tan) }
