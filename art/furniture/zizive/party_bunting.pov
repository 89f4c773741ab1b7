// Party Bunting
object { Bend(<-.95, .9, -.04>, <0, .68, -.04>, <.95, .9, -.04>, .014, .014) Cocoa() }
#for (I, -2, 2)
  object { Taper(<0, 0, 0>, .16, <0, -.4, 0>, .01) Assorted(I + 2) scale <1, 1, .15> rotate <0, 0, I * 10> translate <I * .36, .69 + I * I * .032, -.05> }
#end
