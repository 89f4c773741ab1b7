// Lounge Couch
object { Legs(1.15, .3, .28, .055) Walnut() }
object { Block(<0, .25, 0>, <2.66, .09, .86>, .04) Walnut() }
#for (Side, -1, 1, 2)
  object { Block(<Side * .6, .33, -.03>, <1.19, .21, .82>, .08) Teal() }
  object { Block(<Side * .6, 0, 0>, <1.19, .6, .2>, .08) Teal() rotate <10, 0, 0> translate <0, .48, .28> }
  #for (I, -1, 1)
    object { Ball(<Side * .6 + I * .32, .84, .245>, .03) Pine() }
  #end
  object { Block(<Side * 1.28, .68, 0>, <.15, .06, .86>, .03) Walnut() }
  #for (J, -1, 1, 2)
    object { Capsule(<Side * 1.28, .3, J * .25>, <Side * 1.28, .7, J * .34>, .03) Walnut() }
  #end
#end
object { Egg(<0, 0, 0>, <.22, .22, .1>) Amber() rotate <15, -20, 0> translate <-.95, .74, .08> }
object { Pad(<0, 0, 0>, <.42, .4, .16>, 16) Stripes(y, .16, Cream(), Coral()) rotate <0, 20, 0> translate <.95, .73, .08> }
