// The neighbours' pets. Each sits on the origin and looks along -z.
#macro Eyes(At, Size)
  union { #for (Side, -1, 1, 2)
    object { Ball(At * <Side, 1, 1>, <Size, Size * 1.25, Size * .7>) Of(Coal) }
    sphere { At * <Side, 1, 1> + <-.1, .5, -.55> * Size, Size * .36 Of(Snow) finish { emission .8 } }
  #end }
#end
#macro Blush(At) union { #for (Side, -1, 1, 2) Ball(At * <Side, 1, 1>, <.04, .026, .025>) #end Of(Pink) } #end

#declare Dog = union {
  object { Ball(<0, .2, .06>, <.19, .21, .22>) Patch(Ball(<0, .2, -.16>, <.11, .16, .12>), Milk, Tan) }
  object { Ball(<0, .55, -.04>, <.27, .23, .23>) Patch(Ball(<0, .52, -.26>, <.06, .3, .2>), Milk, Tan) }
  object { Ball(<0, .48, -.23>, <.115, .08, .08>) Of(Milk) } object { Ball(<0, .515, -.305>, <.036, .026, .02>) Of(Coal) }
  object { Ball(<0, .42, -.275>, <.03, .04, .016>) Of(Pink) }
  Eyes(<.12, .585, -.235>, .034) Blush(<.185, .5, -.185>)
  #for (Side, -1, 1, 2)
    object { Ball(-y * .1, <.07, .16, .1>) rotate z * Side * 22 translate <Side * .23, .68, -.03> Of(Bark) }
    Limb(<Side * .09, .22, -.1>, .058, <Side * .09, .06, -.14>, .055) Ball(<Side * .17, .1, .08>, <.09, .1, .13>)
    union { Ball(<Side * .09, .04, -.165>, <.062, .045, .07>) Ball(<Side * .2, .035, -.03>, <.055, .04, .07>) Of(Milk) }
  #end
  object { Ring(<0, .345, 0>, .15, .028) Of(Cherry) } sphere { <0, .3, -.18>, .034 Of(Gold) }
  Tail(<0, .1, .22>, <-.12, .1, .36>, <-.2, .24, .38>, <-.17, .38, .34>, .052)
  Of(Tan)
}
#declare Snake = union {
  #for (K, 0, 119) sphere { <0, .075 + K * .0013, -.27 + K * .0013>, .03 + min(K, 30) * .0017 rotate y * (K * 5.4 + 60) #if (mod(K, 12) < 3) Of(Lemon) #end } #end
  Limb(<.04, .23, -.11>, .082, <0, .46, -.06>, .078)
  Ball(<0, .55, -.1>, <.21, .16, .19>) Eyes(<.1, .58, -.255>, .034) Blush(<.15, .51, -.21>)
  union { #for (Side, -1, 1, 2) Limb(<0, .49, -.27>, .012, <Side * .02, .44, -.34>, .008) #end Of(Cherry) }
  object { Bloom(.07, Pink, Snow) rotate x * 35 translate <-.1, .7, -.13> }
  Of(Grass)
}
#declare Duck = union {
  Ball(<0, .22, .04>, <.22, .19, .26>) Limb(<0, .25, .18>, .11, <0, .38, .34>, .025) sphere { <0, .52, -.07>, .2 }
  #for (K, -1, 1) Limb(<0, .7, -.07>, .026, <K * .045, .78, -.05>, .014) #end
  #for (Side, -1, 1, 2)
    object { Ball(0, <.05, .1, .15>) rotate -x * 15 translate <Side * .21, .25, .05> Of(Gold) }
    object { Ball(<Side * .09, .022, -.1>, <.07, .024, .1>) Of(Carrot) }
  #end
  object { Ball(<0, .485, -.27>, <.085, .036, .075>) Of(Carrot) } Eyes(<.095, .56, -.236>, .028) Blush(<.14, .485, -.19>)
  object { Bow(.07) translate <0, .32, -.215> Of(Azure) }
  Of(Lemon)
}
#declare Crab = union {
  object { Ball(y * .2, <.28, .16, .21>) Above(.13, Coral, Milk) } Blush(<.16, .22, -.16>)
  intersection { torus { .04, .008 rotate x * 90 } plane { y, -.01 } translate <0, .235, -.21> Of(Wine) }
  Eyes(<.1, .45, -.135>, .034)
  #for (Side, -1, 1, 2) union {
    Limb(<.09, .3, -.07>, .024, <.1, .42, -.08>, .022) sphere { <.1, .45, -.08>, .066 Of(Snow) }
    #for (K, -1, 1) Limb(<.22, .15, K * .08>, .032, <.35, .13, K * .13>, .028) Limb(<.35, .13, K * .13>, .028, <.39, .015, K * .15>, .015) #end
    Limb(<.23, .22, -.08>, .034, <.35, .33, -.13>, .032)
    union { Limb(<.37, .38, -.13>, .078, <.42, .53, -.13>, .024) Limb(<.34, .38, -.13>, .055, <.29, .5, -.13>, .018) Of(Cherry) }
    scale <Side, 1, 1>
  } #end
  Of(Coral)
}
#declare Ferret = union {
  object { Limb(<0, .15, .04>, .16, <0, .48, -.02>, .11) Patch(Ball(<0, .3, -.14>, <.085, .24, .1>), Milk, Sand) }
  #local Mask = pigment { object { union { Ball(<.1, .655, -.17>, <.085, .055, .1>) Ball(<-.1, .655, -.17>, <.085, .055, .1>) } pigment { Milk } pigment { Tan } } }
  object { Ball(<0, .64, -.04>, <.21, .17, .18>) Of(Mask) }
  object { Ball(<0, .595, -.19>, <.07, .05, .06>) Of(Snow) } sphere { <0, .615, -.248>, .02 Of(Pink) } Eyes(<.095, .665, -.19>, .028)
  #for (Side, -1, 1, 2)
    Ball(<Side * .16, .78, -.02>, <.062, .062, .035>) object { Ball(<Side * .16, .78, -.04>, <.036, .036, .022>) Of(Petal) }
    union { Limb(<Side * .1, .42, -.08>, .04, <Side * .05, .35, -.17>, .034) Ball(<Side * .11, .035, -.1>, <.055, .04, .085>) Of(Bark) }
  #end
  object { Tail(<0, .08, .12>, <-.2, .02, .3>, <-.36, .1, .24>, <-.36, .38, .2>, .068) Of(Bark) }
  object { Ring(<0, .49, -.02>, .11, .024) Of(Teal) }
  Of(Sand)
}
