// Toy Railway Rug
object { Block(<0, 0, 0>, <2.8, .03, 2.8>, .014) Cream() }
object { Block(<0, 0, 0>, <2.64, .034, 2.64>, .014) Lime() }
object { Egg(<.1, .03, 0>, <.5, .012, .38>) Sky() }
#for (I, 0, 23)
  object { Block(<1, .01, 0>, <.36, .032, .1>, .01) Sand() rotate <0, I * 15, 0> }
#end
#for (Side, -1, 1, 2)
  object { Ring(<0, 0, 0>, 1 + Side * .1, .025) Walnut() scale <1, .4, 1> translate <0, .045, 0> }
  #for (J, -1, 1, 2)
    object { Bloom(<0, 0, 0>, .14, 0) Snow() scale <1, .3, 1> translate <Side * 1.1, .04, J * 1.1> }
  #end
#end
