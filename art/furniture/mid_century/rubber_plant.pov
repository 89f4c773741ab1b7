// Rubber Plant
object { Legs(.19, .19, .42, .03) Walnut() }
object { Drum(<0, .22, 0>, .42, .25, .08) Snow() }
object { Drum(<0, .63, 0>, .015, .21, .005) Cocoa() }
object { Capsule(<0, .6, 0>, <0, 1.5, 0>, .025) Pine() }
#for (I, 0, 11)
  object { Petal(<0, .72 + I * .07, 0>, .56 - I * .014, .34 - I * .008, 72 - I * 4, I * 137) Tint(70 + I * 6, 140 + I * 5, 104) Gloss() }
#end
