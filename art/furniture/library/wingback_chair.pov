// Wingback Chair
object { Legs(.3, .3, .2, .06) Cocoa() }
object { Block(<0, .16, 0>, <.86, .26, .84>, .08) Pine() }
object { Arch(<0, .3, .34>, .86, 1.15, .2) Pine() }
object { Pad(<0, .48, -.06>, <.64, .2, .7>, 0) Leaf() }
object { Pad(<0, .93, .25>, <.66, .78, .18>, 4) Leaf() }
#for (Side, -1, 1, 2)
  object { Block(<Side * .4, .2, 0>, <.16, .45, .8>, .07) Pine() }
  object { Capsule(<Side * .41, .66, -.33>, <Side * .41, .66, .3>, .1) Pine() }
  object { Ball(<Side * .41, .66, -.42>, .035) Gold() }
  object { Egg(<Side * .41, 1.02, .2>, <.07, .3, .2>) Pine() }
  #for (J, 0, 1)
    object { Ball(<Side * .14, .85 + J * .24, .165 + J * .015>, .028) Gold() }
  #end
#end
