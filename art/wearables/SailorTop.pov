// A square collar and a red knot.
#declare Top = union {
  object { Bodice(.44) Patch(union { Vee(.6) box { <-.13, .62, 0>, <.13, 1, 1> } }, Navy, Snow) }
  object { Bow(.07) Pinned(.63, 0) Of(Cherry) } object { Band(.44, .012) Of(Navy) }
}
#declare Sleeve = union { object { Tube(.45, .01) Of(Snow) } object { Cuff(.47) Of(Navy) } }
