// Big Leaf Rug
intersection {
  #for (Side, -1, 1, 2)
    Drum(<0, 0, Side * .72>, .035, 1.56, .015)
  #end
  Leaf()
}
union {
  Capsule(<-1.42, 0, 0>, <1.2, 0, 0>, .04)
  #for (I, 0, 3)
    #for (Side, -1, 1, 2)
      Capsule(<-.95 + I * .48, 0, 0>, <-.55 + I * .44, 0, Side * (.6 - abs(I - 1.2) * .1)>, .025)
    #end
  #end
  Lime() scale <1, .3, 1> translate <0, .04, 0>
}
object { Dome(<.3, .035, -.3>, <.11, .07, .09>) Cherry() Gloss() }
object { Ball(<.4, .06, -.3>, .045) Ink() }
