// A full head of round curls.
#declare Hair = union {
  Cap()
  #for (K, 0, 130)
    #local Fall = degrees(acos(1 - K / 82));
    #local Turn = mod(K * 137.5, 360);
    #if (Fall < 60 | abs(Turn - 180) < 122 - max(0, Fall - 85) * .7) sphere { OnScalp(Turn, Fall, .25) * 1.04, .105 + mod(K, 3) * .012 } #end
  #end
}
