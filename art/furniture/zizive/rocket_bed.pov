// Rocket Bed
object { Block(<0, .05, -.1>, <1.66, .4, 2.5>, .18) Snow() Gloss() }
object { Bedding(.64, 1.42) Dots(.34, Navy(), Butter()) scale <1, 1, .9> translate <0, 0, -.12> }
object { Taper(<0, 0, 0>, .8, <0, 1.4, 0>, .74) Snow() Gloss() scale <1, 1, .36> translate <0, 0, 1.2> }
object { Dome(<0, 1.38, 1.2>, <.76, .95, .28>) Coral() Gloss() }
object { Ball(<0, 2.34, 1.2>, .08) Butter() }
object { Coin(<0, 1.22, .94>, .26, .08) Sky() Glow(.2) }
object { Hoop(<0, 1.22, .9>, .27, .05) Gold() }
#for (Side, -1, 1, 2)
  object { Taper(<0, 0, 0>, .26, <-Side * .2, .95, 0>, .04) Coral() scale <1, 1, .4> translate <Side * .85, 0, 1.2> }
  object { Taper(<Side * .42, .26, -1.25>, .14, <Side * .42, .26, -1.42>, .2) Silver() }
  object { Egg(<Side * .42, .26, -1.42>, <.13, .13, .08>) Amber() Glow(.5) }
  #for (I, 0, 2)
    object { Ball(<Side * .82, .2, -.8 + I * .55>, .06) Coral() }
  #end
#end
