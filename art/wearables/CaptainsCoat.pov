// Brass buttons and white trousers.
#declare Top = union {
  object { Coat(.39) Patch(Vee(.66), Snow, Navy) }
  #for (Side, -1, 1, 2) object { Buttons(.46, .62, 3) rotate y * Side * 17 Of(Gold) } #end
}
#declare Sleeve = union { object { Tube(.95, .004) Of(Navy) } union { Cuff(.95) Ball(y * .045, <.06, .028, .06>) Of(Gold) } }
#declare Hips = object { Seat(.008) Of(Snow) }
#declare Leg = object { Trouser(.86, .084) Of(Snow) }
