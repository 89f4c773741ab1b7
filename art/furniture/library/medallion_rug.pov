// Medallion Rug
object { Block(<0, 0, 0>, <2.66, .03, 1.84>, .014) Tint(196, 92, 100) }
object { Block(<0, 0, 0>, <2.44, .034, 1.62>, .014) Sand() }
object { Block(<0, 0, 0>, <2.3, .038, 1.48>, .014) Navy() }
object { Block(<0, 0, 0>, <.9, .042, .9>, .014) Tint(196, 92, 100) rotate <0, 45, 0> scale <1.3, 1, 1> }
object { Bloom(<0, 0, 0>, .34, 0) Cream() scale <1, .2, 1> translate <0, .045, 0> }
#for (Side, -1, 1, 2)
  #for (I, -7, 7)
    object { Capsule(<Side * 1.32, .012, I * .12>, <Side * 1.45, .012, I * .12>, .022) Cream() }
  #end
  #for (J, -1, 1, 2)
    object { Bloom(<0, 0, 0>, .15, 0) Peach() scale <1, .2, 1> translate <Side * .9, .045, J * .48> }
  #end
#end
