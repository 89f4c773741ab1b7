// Ladder Bookcase
object { Case(<0, 0, .18>, <1.86, 2.3, .56>, 4) Walnut() }
object { Block(<0, 2.28, .18>, <1.98, .12, .66>, .05) Walnut() }
object { Heart(<0, 2.34, -.16>, .07) Gold() }
#for (J, 0, 3)
  Books(<-.76 + mod(J, 2) * .36, .08 + J * .557, .08>, 10, J)
#end
object { Capsule(<-.9, 2.05, -.14>, <.9, 2.05, -.14>, .02) Gold() }
#for (Side, -1, 1, 2)
  object { Capsule(<.45 + Side * .2, 0, -.46>, <.45 + Side * .2, 2.1, -.17>, .035) Wood() }
#end
#for (J, 1, 5)
  object { Capsule(<.25, J * .35, -.46 + J * .048>, <.65, J * .35, -.46 + J * .048>, .028) Wood() }
#end
