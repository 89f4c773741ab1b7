// One neat bun on the crown.
#declare Hair = union { Cropped() PartedFringe() SideLocks(112) }
#declare Updo = union { object { Bun(.2) Planted(180, 14, .13) } object { Ring(0, .14, .035) Planted(180, 14, .02) } }
