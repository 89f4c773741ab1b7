// Gold, with a pearl on every point.
#declare Headband = union {
  Puck(0, .08, .17, .02)
  #for (K, 0, 5) union { cone { <0, .05, -.125>, .065, <0, .2, -.18>, .012 } sphere { <0, .21, -.18>, .028 Of(Snow) } sphere { <0, .045, -.168>, .022 Of(Cherry) } rotate y * K * 60 } #end
  Of(Gold) finish { Glossy } Planted(50, 18, .01)
}
