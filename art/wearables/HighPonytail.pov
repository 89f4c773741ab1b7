// Tied high and out of the way.
#declare Hair = union { Cropped() SweptFringe() SideLocks(126) }
#declare Updo = union {
  object { Ring(0, .07, .035) Planted(150, 42, .05) }
  #for (K, -1, 1) Tail(<-.13, .33, .24>, <-.3 + K * .06, .8, .45>, <-.52 + K * .1, .3, .62>, <-.36 + K * .1, -.32 + abs(K) * .12, .56>, .115) #end
}
