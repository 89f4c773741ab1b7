// Biscuit Table
#for (Side, -1, 1, 2)
  #for (J, -1, 1, 2)
    object { Drum(<Side * .68, 0, J * .26>, .55, .08, .02) Stripes(y, .16, Cream(), Cocoa()) }
  #end
#end
object { Block(<0, .52, 0>, <1.7, .08, .76>, .03) Cocoa() }
object { Block(<0, .58, 0>, <1.8, .1, .82>, .04) Dots(.26, Tint(240, 196, 128), Wood()) }
#for (Side, -1, 1, 2)
  #for (I, -4, 4)
    object { Drum(<I * .2, .58, Side * .38>, .098, .1, .04) Tint(240, 196, 128) }
  #end
  #for (I, -1, 1)
    object { Drum(<Side * .87, .58, I * .22>, .098, .11, .04) Tint(240, 196, 128) }
  #end
#end
