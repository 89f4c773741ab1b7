// For a soundtrack on every walk.
#declare Headband = union {
  object { Alice(.032) scale 1.04 Of(Snow) }
  #for (Side, -1, 1, 2) union { object { Puck(0, .11, .15, .05) Of(Teal) } object { Puck(y * .08, .05, .09, .02) Of(Lemon) } rotate z * Side * 90 translate <-Side * .47, -.06, 0> } #end
}
