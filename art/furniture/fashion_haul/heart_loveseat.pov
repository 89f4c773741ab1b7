// Heart Loveseat
object { Legs(.7, .28, .2, .055) Gold() }
object { Block(<0, .16, 0>, <1.8, .22, .86>, .1) Rose() }
object { Block(<0, .2, .34>, <1.7, .5, .18>, .08) Rose() }
object { Pad(<0, .42, -.05>, <1.62, .24, .78>, 0) Blush() }
#for (Side, -1, 1, 2)
  object { Heart(<0, 0, 0>, .46) Rose() scale <1, 1.1, .8> rotate <6, 0, -Side * 8> translate <Side * .45, .88, .3> }
  object { Ball(<Side * .45, .92, .14>, .04) Snow() }
  object { Capsule(<Side * .86, .52, -.28>, <Side * .86, .52, .25>, .13) Rose() }
  object { Ball(<Side * .86, .52, -.4>, .045) Gold() }
#end
