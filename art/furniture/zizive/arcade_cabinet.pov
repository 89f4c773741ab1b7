// Arcade Cabinet
object { Block(<0, 0, .08>, <.74, .8, .66>, .04) Lilac() }
object { Block(<0, .7, .22>, <.74, .95, .38>, .04) Lilac() }
object { Block(<0, .7, -.16>, <.78, .12, .56>, .04) Butter() }
object { Block(<0, 1.5, .1>, <.8, .28, .62>, .06) Rose() }
object { Block(<0, .92, .02>, <.62, .52, .04>, .02) Navy() Glow(.3) }
object { Heart(<-.12, 1.2, 0>, .11) Rose() Glow(.5) }
object { Star(<.16, 1.12, 0>, .08) Butter() Glow(.5) }
object { Capsule(<-.2, .8, -.28>, <-.2, .96, -.28>, .016) Silver() }
object { Ball(<-.2, .98, -.28>, .055) Cherry() }
object { Drum(<.06, .81, -.28>, .04, .05, .02) Sky() }
object { Drum(<.22, .81, -.28>, .04, .05, .02) Mint() }
object { Block(<0, .28, -.25>, <.26, .28, .03>, .014) Plum() }
object { Coin(<0, .45, -.27>, .05, .02) Gold() }
#for (I, -1, 1)
  object { Star(<I * .22, 1.64, -.22>, .08) Snow() Glow(.3) }
#end
#for (Side, -1, 1, 2)
  object { Block(<Side * .38, 0, .14>, <.06, 1.55, .58>, .03) Plum() }
  object { Star(<0, 0, 0>, .2) Butter() rotate <0, 90, 0> translate <Side * .39, .6, .14> }
#end
