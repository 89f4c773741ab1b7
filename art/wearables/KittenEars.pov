// A hairband with pointed ears.
#declare Headband = union {
  Alice(.02)
  #for (Side, -1, 1, 2) union { Limb(0, .13, y * .19, .025) object { Limb(-z * .09, .085, <0, .15, -.04>, .018) Of(Pink) } scale <1, 1, .5> translate <0, .47, -.1> rotate z * Side * 33 } #end
  Of(Snow)
}
