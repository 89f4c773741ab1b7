// Gingham Table
object { Legs(.68, .68, .66, .085) Wood() }
object { Block(<0, .52, 0>, <1.84, .22, 1.84>, .06) Gingham(.34, Coral()) }
#for (I, -4, 4)
  #for (Side, -1, 1, 2)
    object { Coin(<I * .195, .53, Side * .905>, .095, .03) Snow() }
    object { Coin(<I * .195, .53, Side * .905>, .095, .03) Snow() rotate <0, 90, 0> }
  #end
#end
