// A hoodie with a pouch.
#declare Top = union {
  Coat(.42) Hood() Band(.42, .022) Pocket(.5, 0, .085)
  #for (Side, -1, 1, 2) object { Limb(0, .008, -y * .085, .011) translate -z * .018 Pinned(.72, Side * 16) Of(Snow) } #end
  Of(Jade)
}
#declare Sleeve = union { Tube(.95, .008) Cuff(1) Of(Jade) }
