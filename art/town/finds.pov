// Small things that the player taps: litter, decoys, lost objects and the gift box.
#include "town/motifs.inc"

#macro Sack(Size)
  union { Egg(y * .3, <.38, .33, .36>) Egg(<.12, .2, -.14>, <.3, .2, .28>) cone { y * .45, .24, y * .7, .06 } #for (I, 0, 4) object { Round_Cone2_Union(y * .68, .04, <.13, .85, 0>, .06) rotate y * I * 72 } #end torus { .08, .03 translate y * .68 Butter() } scale Size }
#end

#macro Carton()
  difference { Slab(<-.4, 0, -.35>, <.4, .55, .35>, .03) box { <-.36, .05, -.31>, <.36, 1, .31> } Wood() }
  #for (I, 0, 3) object { Slab(<-.34, 0, -.28>, <.34, .03, 0>, .014) rotate x * Vary(10, 45) translate <0, .53, -.35> rotate y * I * 90 Tint(226, 180, 132) } #end
#end

#macro GiftBase()
  difference { Slab(<-.5, 0, -.5>, <.5, .8, .5>, .06) box { <-.43, .1, -.43>, <.43, 1, .43> } Rose() }
  #for (I, 0, 3) object { Slab(<-.11, 0, -.52>, <.11, .8, -.46>, .02) rotate y * I * 90 Butter() } #end
#end

#macro GiftLid()
  union {
    object { Slab(<-.57, .7, -.57>, <.57, .95, .57>, .07) Blush() }
    #for (I, 0, 1)
      object { Slab(<-.12, .69, -.59>, <.12, .97, .59>, .06) rotate y * I * 90 }
      object { Hoop(.17, .07) scale <1.3, .9, 1.8> translate x * .27 rotate z * 28 rotate y * (45 + I * 180) translate y * 1.02 }
    #end
    sphere { y * 1.04, .12 }
    Butter()
  }
#end

//= gift/box reach=.7 height=1.3 outline ppu=320
GiftBase() GiftLid()

//= gift/base reach=.7 outline ppu=320
GiftBase()

//= gift/lid reach=.7 height=1.3 flat ppu=320
GiftLid()

//= litter/bag outline
object { Sack(1) Slate() Gloss() }

//= litter/big_bag outline reach=.9 height=1.3
object { Sack(1.4) Tint(104, 138, 128) Gloss() }
object { Sack(.75) translate <.35, 0, -.55> Slate() Gloss() }

//= litter/paper outline
#for (I, 0, 2) union { #for (K, 0, 6) box { -.11, .11 rotate <Vary(0, 90), Vary(0, 90), Vary(0, 90)> } #end scale 1.15 - I * .2 translate <.22, .15, 0> rotate y * I * 125 Cream() } #end

//= litter/can outline
union { object { Drum(-y * .27, .54, .16, .04) Silver() } cylinder { -y * .19, y * .19, .165 Coral() } cylinder { -y * .05, y * .05, .168 Snow() } rotate <90, 75, 0> translate y * .16 }

//= litter/bottle outline
union { Drum(-y * .3, .48, .14, .06) Capsule(<0, 0, 0>, y * .38, .06) cylinder { -y * .16, y * .05, .145 Cream() } Teal() Gloss() rotate <90, 110, 0> translate y * .14 }

//= litter/peel outline
#for (I, 0, 3) #for (K, 0, 9) object { Egg(<K * .045, .04 + .32 * exp(-K * .45), 0>, <.07, .045, .05 + .05 * sin(K / 3)>) rotate y * (I * 90 + 20) Butter() } #end #end
object { Capsule(y * .3, y * .46, .035) Cocoa() }

//= litter/carton outline reach=.7
Carton()
object { Foliage(y * .45, .3, 8) Stone() }

//= litter/dust outline
union { Foliage(y * .15, .32, 16) Foliage(<.28, .08, -.28>, .2, 10) Foliage(<-.3, .06, .16>, .16, 10) Tint(178, 168, 176) }

//= litter/planks outline reach=.7
#for (I, 0, 3) object { Slab(<-.5, 0, -.1>, <.5, .07, .1>, .02) rotate <0, I * 48, I * 4> translate y * I * .07 Tint(176 + I * 9, 136 + I * 8, 104) } #end

//= litter/newspapers outline
#for (I, 0, 4) object { Slab(<-.33, I * .06, -.25>, <.33, I * .06 + .055, .25>, .02) rotate y * (4 - I) * 17 Tint(226 + I * 4, 220 + I * 4, 210 + I * 4) } #end
#for (I, 0, 3) box { <-.25, .29, -.18 + I * .1>, <.25 - mod(I, 2) * .18, .298, -.14 + I * .1> Slate() } #end

//= litter/apple outline
union { #for (I, 0, 4) object { Egg(<.06, .22, 0>, <.19, .22, .19>) rotate y * I * 72 } #end Cherry() Gloss() }
object { Capsule(y * .38, <.02, .54, 0>, .02) Cocoa() }
object { Egg(<.1, .52, -.08>, <.11, .03, .07>) Leaf() }

//= decoys/box outline reach=.7
Carton()

//= decoys/barrel outline
union { #for (I, 0, 11) object { Egg(<.22, .42, 0>, <.18, .75, .13>) rotate y * I * 30 } #end clipped_by { box { <-1, 0, -1>, <1, .82, 1> } } Wood() }
object { Drum(y * .75, .1, .38, .03) Walnut() }
#for (I, 0, 1) torus { .385, .03 translate y * (.2 + I * .42) Slate() } #end

//= decoys/basket outline height=1.1
#for (I, 0, 5) torus { .3 + I * .025, .055 translate y * (.05 + I * .085) Tint(226 - mod(I, 2) * 14, 180 - mod(I, 2) * 14, 124) } #end
object { Egg(y * .48, <.41, .16, .41>) Blush() }
object { Hoop(.42, .04) translate y * .5 Wood() }

//= decoys/pot outline
object { Round_Cone_Union(<0, 0, 0>, .42, y * .7, .28, .04) Peach() }
object { Drum(<0, 0, 0>, .18, .46, .05) Coral() }
cylinder { 0, y * .705, .06 Cocoa() }

//= lost/collar outline ppu=320
torus { .24, .04 scale <1, 1.9, 1> translate y * .1 Cherry() }
object { Beads(.1, .28, 10, .025) Silver() }
object { Egg(<0, .08, -.34>, <.1, .1, .03>) FaceCamera() Gold() }

//= lost/chest outline ppu=256 reach=.7
union {
  union { Slab(<-.4, 0, -.26>, <.4, .34, .26>, .03) cylinder { <-.39, .36, 0>, <.39, .36, 0>, .25 } Walnut() }
  #for (Side, -1, 1, 2) union { Slab(<Side * .28 - .05, 0, -.275>, <Side * .28 + .05, .36, .275>, .01) cylinder { <Side * .28 - .05, .36, 0>, <Side * .28 + .05, .36, 0>, .275 } Gold() } #end
  object { Slab(<-.08, .24, -.3>, <.08, .42, -.2>, .03) Gold() }
  sphere { <0, .33, -.29>, .03 Ink() }
  rotate y * 15
}

//= lost/clue outline ppu=256 reach=.7
object { Egg(<0, 0, 0>, <.42, .13, .42>) Walnut() }
#for (I, 0, 1) object { Capsule(<-.24, .13, 0>, <.24, .13, 0>, .045) rotate y * I * 90 Cherry() } #end

//= decoys/boot outline ppu=320
union { Drum(<.1, 0, 0>, .55, .14, .03) Capsule(<.08, .13, 0>, <-.2, .13, 0>, .13) Amber() Gloss() rotate y * 20 }
cylinder { <.1, .5, 0>, <.1, .555, 0>, .11 Cocoa() rotate y * 20 }

//= decoys/mug outline ppu=320
union { Drum(<0, 0, 0>, .36, .19, .04) object { Hoop(.11, .03) translate <.21, .19, 0> } Sky() Gloss() FaceCamera() }
cylinder { y * .3, y * .365, .155 Cocoa() }

//= decoys/umbrella outline ppu=320
union {
  #for (I, 0, 5) cone { <-.16, .07, 0>, .07, <.42, 0, 0>, .012 rotate x * I * 60 #if (mod(I, 2)) Cream() #else Lilac() #end } #end
  union { Capsule(<-.4, 0, 0>, <.47, 0, 0>, .02) Capsule(<-.4, 0, 0>, <-.4, .11, 0>, .028) Walnut() }
  rotate z * -8 translate y * .13 rotate y * 30
}

//= lost/teddy outline ppu=320
union {
  Egg(y * .2, <.18, .21, .16>) sphere { y * .52, .18 }
  #for (Side, -1, 1, 2) sphere { <Side * .14, .67, 0>, .07 } Capsule(<Side * .14, .32, 0>, <Side * .24, .2, -.08>, .06) Capsule(<Side * .1, .07, 0>, <Side * .17, .07, -.2>, .07) sphere { <Side * .07, .57, -.155>, .02 Ink() } #end
  sphere { <0, .49, -.14>, .07 Cream() } sphere { <0, .51, -.205>, .022 Ink() } torus { .12, .03 translate y * .37 Cherry() }
  Wood() FaceCamera()
}

//= lost/book outline ppu=320
#for (I, 0, 1) object { Slab(<-.25, I * .12, -.32>, <.25, I * .12 + .035, .32>, .015) Plum() } #end
box { <-.24, .02, -.29>, <.22, .13, .29> Snow() }
object { Slab(<-.27, 0, -.32>, <-.2, .155, .32>, .03) Plum() }
object { Star(.13) rotate x * 90 translate y * .155 Gold() }

//= lost/hat outline ppu=320
union { Drum(<0, 0, 0>, .04, .42, .019) Drum(<0, 0, 0>, .28, .22, .1) Butter() }
object { Drum(y * .04, .08, .23, .02) Rose() }
object { Blossom(.09) translate <0, .12, -.25> FaceCamera() Snow() }

//= lost/yarn outline ppu=320
union { sphere { 0, .21 } #for (I, 0, 11) torus { .2, .025 translate y * (mod(I, 3) - 1) * .05 rotate <div(I, 3) * 50, div(I, 3) * 70, 20> } #end translate y * .23 Rose() }
#for (I, 0, 1) object { Capsule(y * .2, <I * .3 - .15, .66, .15 - I * .3>, .017) Wood() } #end

//= lost/watering_can outline ppu=320
union { Drum(<0, 0, 0>, .38, .19, .04) object { Hoop(.14, .025) translate <.2, .23, 0> } Capsule(<-.15, .1, 0>, <-.4, .38, 0>, .035) sphere { <-.42, .4, 0>, .07 Butter() } Teal() Gloss() rotate y * 30 }
cylinder { 0, y * .385, .12 Pine() }

//= lost/spyglass outline ppu=320
union { #for (I, 0, 2) object { Drum(y * (I * .22 - .35), .25, .06 + I * .025, .015) #if (I = 1) Navy() #else Gold() #end } #end rotate <90, 120, 0> translate y * .11 }

//= lost/rolling_pin outline ppu=320
union { object { Drum(-y * .26, .52, .1, .03) Sand() } object { Capsule(-y * .42, y * .42, .04) Cherry() } rotate <90, 110, 0> translate y * .1 }

//= lost/shell outline ppu=320
union { #for (I, -3, 3) object { Round_Cone2_Union(<0, 0, 0>, .04, y * .4, .085) rotate z * I * 17 #if (mod(I, 2)) Rose() #else Blush() #end } #end rotate x * 45 FaceCamera() translate <-.1, .05, -.1> }

//= lost/record outline ppu=320
object { Drum(<0, 0, 0>, .04, .36, .015) Navy() Gloss() }
object { Drum(<0, 0, 0>, .05, .13, .01) Coral() }
torus { .25, .006 translate y * .04 Denim() }

//= lost/letter outline ppu=320
union { object { Slab(<-.32, 0, -.02>, <.32, .42, .02>, .018) Snow() } #for (Side, -1, 1, 2) cylinder { <Side * .3, .4, -.02>, <0, .18, -.02>, .008 Wood() } #end object { Heart(.09) translate <0, .19, -.02> Cherry() } rotate <55, 25, 0> }
