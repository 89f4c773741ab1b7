// Candy Piano
object { Block(<0, .05, .22>, <1.6, 1.2, .44>, .08) Rose() Gloss() }
object { Block(<0, 1.22, .22>, <1.7, .08, .52>, .035) Rose() Gloss() }
object { Block(<0, .54, -.14>, <1.6, .13, .54>, .05) Rose() Gloss() }
object { Block(<0, .8, -.02>, <.6, .34, .03>, .012) Cream() }
#for (I, -6, 6)
  object { Block(<I * .108, .66, -.24>, <.1, .04, .3>, .012) Snow() }
#end
#for (I, 0, 8)
  object { Block(<-.59 + floor(I * 1.4) * .108, .68, -.17>, <.055, .05, .18>, .012) Plum() }
#end
#for (Side, -1, 1, 2)
  object { Taper(<Side * .7, 0, -.32>, .045, <Side * .7, .56, -.32>, .075) Cream() }
  object { Egg(<Side * .1, .08, -.06>, <.04, .02, .1>) Gold() }
  object { Ball(<Side * .13 - .03, .9, -.035>, .035) Plum() }
  object { Capsule(<Side * .13, .9, -.04>, <Side * .13, 1.05, -.04>, .01) Plum() }
#end
object { Star(<.55, 1.44, .22>, .15) Butter() }
