// Two bouncy bunches.
#declare Hair = union {
  Cropped() BluntFringe() SideLocks(118)
  #for (Side, -1, 1, 2) #for (K, -1, 1)
    Tail(<Side * .42, .02, .14>, <Side * .7, .14, .16 + K * .06>, <Side * (.68 + K * .05), -.25, .16 + K * .07>, <Side * (.55 + K * .07), -.55 + abs(K) * .08, .16>, .09)
  #end #end
}
