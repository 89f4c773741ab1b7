// Hair that will not lie down.
#declare Hair = union { Cropped() WispyFringe() SideLocks(108) }
#declare Updo = union {
  #for (K, 0, 13) object { Limb(0, .115, <0, .16, -.07>, .018) Planted(K * 137.5, 8 + K * 4.2, -.03) } #end
}
