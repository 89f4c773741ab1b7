// What stands about in the streets, the park and on the beach. Long things run along x; mirror them to run along z.
#include "town/motifs.inc"

#macro Water() Tint(140, 208, 236) Gloss() Glow(.08) #end

// Two colours in Count pairs of wedges round the y axis.
#macro Wedges(First, Second, Count) pigment { radial frequency Count color_map { [.5 srgb First / 255] [.5 srgb Second / 255] } } #end

#macro Stall(Colour)
  object { Slab(<-1.1, 0, -.55>, <1.1, .8, .55>, .06) Wood() }
  object { Slab(<-1.2, .75, -.65>, <1.2, .87, .65>, .05) Cream() }
  #for (I, 0, 3) cylinder { 0, y * 2.2, .045 translate <mod(I, 2) * 2.1 - 1.05, 0, div(I, 2) - .5> Snow() } #end
  #for (I, 0, 6)
    union { object { Slab(<-.19, 0, -.8>, <.19, .08, .7>, .035) rotate x * -14 } object { Egg(<0, -.2, -.77>, <.19, .17, .04>) } translate <I * .37 - 1.11, 2.2, 0> #if (mod(I, 2)) Snow() #else pigment { srgb Colour / 255 } #end }
  #end
#end

//= props/fence reach=1.1
union {
  #for (I, 0, 4) object { Slab(<I * .4 - .92, 0, -.04>, <I * .4 - .68, .68, .04>, .039) } object { Egg(<I * .4 - .8, .66, 0>, <.12, .13, .04>) } #end
  #for (I, 0, 1) box { <-1, .18 + I * .28, .03>, <1, .27 + I * .28, .08> } #end
  Snow()
}

//= props/rail_fence reach=1.1
union { #for (I, 0, 1) Drum(x * (I - .5), .75, .08, .04) Capsule(<-1, .28 + I * .28, 0>, <1, .28 + I * .28, 0>, .05) #end Wood() }

//= props/bench reach=1.1 outline
#for (I, 0, 2) object { Slab(<-.9, .4, -.32 + I * .2>, <.9, .48, -.15 + I * .2>, .03) Wood() } #end
#for (I, 0, 1)
  object { Slab(<-.9, .6 + I * .22, .25>, <.9, .78 + I * .22, .32>, .03) Wood() }
  union { Capsule(<0, 0, -.28>, <0, .62, -.28>, .045) Capsule(<0, 0, .35>, <0, 1, .35>, .045) Capsule(<0, .62, -.28>, <0, .66, .35>, .05) translate x * (I * 1.7 - .85) Teal() }
#end

//= props/lamp height=2.9
union { Round_Cone_Union(<0, 0, 0>, .2, y * .45, .08, .03) cylinder { 0, y * 2.2, .05 } Drum(y * 2.1, .08, .16, .03) Round_Cone_Union(y * 2.58, .3, y * 2.8, .05, .03) sphere { y * 2.86, .06 } Teal() }
object { Round_Cone_Union(y * 2.17, .14, y * 2.6, .23, .03) Butter() Glow(.45) }

//= props/signpost height=1.8 reach=.8
object { Drum(<0, 0, 0>, 1.7, .06, .03) Walnut() }
#for (I, 0, 2) union { Slab(<-.25, -.12, -.09>, <.55, .12, -.03>, .025) object { Slab(<-.09, -.09, -.09>, <.09, .09, -.03>, .02) rotate z * 45 translate x * .54 } #if (I = 1) scale <-1, 1, 1> #end rotate y * I * 40 translate y * (.9 + I * .3) #switch (I) #case (0) Mint() #break #case (1) Rose() #break #else Butter() #end } #end

//= props/mailbox height=1.4 outline
object { Drum(<0, 0, 0>, .8, .06, .02) Walnut() }
object { Arch(.5, .5, .7) translate y * .75 Coral() }
object { Arch(.4, .4, .74) translate y * .8 Cream() }
object { Heart(.12) translate <0, .98, -.36> Cherry() }
union { Capsule(<-.27, .9, .1>, <-.27, 1.45, .1>, .02) Slab(<-.29, 1.28, .1>, <-.25, 1.46, .36>, .015) Butter() }

//= props/fountain reach=1.8 height=2.4
difference { Drum(<0, 0, 0>, .5, 1.75, .12) cylinder { y * .2, y, 1.5 } Cream() }
torus { 1.62, .17 translate y * .5 Blush() }
cylinder { 0, y * .38, 1.55 Water() }
#for (I, 0, 1) torus { .75 + I * .4, .02 translate y * .38 Ice() } #end
union { Round_Cone_Union(<0, 0, 0>, .45, y * 1.1, .18, .05) Round_Cone_Union(y, .25, y * 1.35, .85, .06) Drum(y, .9, .12, .04) Cream() }
cylinder { y * 1.3, y * 1.37, .72 Water() }
object { Heart(.32) FaceCamera() translate y * 2.1 Rose() Gloss() }
#for (I, 0, 7) #for (K, 0, 9) sphere { <.8 + K * .04, 1.35 - K * K * .0115, 0>, .055 rotate y * I * 45 Ice() Glow(.2) } #end #end

//= props/gazebo reach=2.1 height=3.8 ppu=180
object { Drum(<0, 0, 0>, .14, 2.1, .05) Cream() }
object { Drum(<0, 0, 0>, .28, 1.85, .05) Wood() }
#for (I, 0, 5) object { Drum(<1.65, .2, 0>, 2.3, .09, .03) rotate y * (I * 60 + 45) Snow() } #end
intersection { union { torus { 1.65, .06 translate y * .95 } #for (I, 0, 35) cylinder { <1.65, .2, 0>, <1.65, .95, 0>, .035 rotate y * I * 10 } #end } plane { -z, 1.35 FaceCamera() } Snow() }
object { Round_Cone_Union(y * 2.45, 2.1, y * 3.7, .12, .08) Wedges(<150, 211, 186>, <255, 248, 236>, 8) }
object { Beads(2.45, 2, 32, .17) Mint() }
sphere { y * 3.85, .2 Gold() }

//= props/swing reach=1.3 height=2.3 outline
#for (Side, -1, 1, 2)
  #for (K, -1, 1, 2) object { Capsule(<Side * 1.05, 0, K * .6>, <Side * .95, 2.1, 0>, .07) Coral() } #end
  cylinder { <Side * .35, .5, 0>, <Side * .35, 2.1, 0>, .02 Cream() }
#end
object { Capsule(<-1.1, 2.1, 0>, <1.1, 2.1, 0>, .08) Butter() }
object { Slab(<-.45, .42, -.2>, <.45, .5, .2>, .035) Wood() }

//= props/picnic reach=1.3 outline
object { Slab(<-1.1, 0, -1.1>, <1.1, .03, 1.1>, .014) pigment { checker srgb <1, .97, .93> srgb <.98, .68, .7> scale .367 translate y * .1 } }
object { Slab(<.2, 0, .35>, <.9, .38, .85>, .08) Wood() }
object { Hoop(.3, .035) translate <.55, .38, .6> Walnut() }
object { Drum(<-.4, 0, .45>, .07, .3, .02) Snow() }
object { Drum(<-.4, 0, .45>, .2, .2, .05) Butter() }
sphere { <.55, .13, -.3>, .11 Cherry() }

//= props/fruit_stall reach=1.3 height=2.5
Stall(<242, 128, 112>)
#for (I, 0, 2) object { Foliage(<I * .7 - .7, .92, -.2>, .3, 10) #switch (I) #case (0) Cherry() #break #case (1) Amber() #break #else Lime() #end } #end

//= props/flower_stall reach=1.3 height=2.5
Stall(<170, 150, 220>)
#for (I, 0, 2) object { Drum(<I * .7 - .7, .85, -.3>, .25, .17, .03) Sky() } #for (K, 0, 3) union { Flower(<I * .7 - .7, 1, -.3> + vrotate(x * .13, y * K * 90), Vary(.2, .4), .13) #if (I = 1) Butter() #else Rose() #end } #end #end

//= props/well reach=.9 height=2.2
#for (Row, 0, 2) #for (I, 0, 9) object { Slab(<.48, Row * .22, -.2>, <.72, Row * .22 + .23, .2>, .06) rotate y * (I * 36 + Row * 18) Tint(214 + mod(I, 3) * 8, 206 + mod(I, 3) * 8, 208) } #end #end
cylinder { 0, y * .45, .5 Water() }
#for (Side, 0, 1) union { object { Drum(x * .6, 1.8, .06, .02) Walnut() } object { Slab(<-.85, 0, -.75>, <.85, .1, 0>, .04) rotate x * -35 translate y * 2.05 Coral() } rotate y * Side * 180 } #end
object { Capsule(<-.6, 1.25, 0>, <.6, 1.25, 0>, .05) Wood() }

//= props/windmill reach=2 height=5.5 ppu=160
object { Round_Cone_Union(<0, 0, 0>, 1.5, y * 3.8, 1, .1) Cream() }
object { Round_Cone_Union(y * 3.7, 1.3, y * 5, .1, .1) Coral() }
union {
  object { Arch(.8, 1.4, .6) translate -z * 1.25 Teal() }
  #for (I, 0, 3) union { object { Capsule(<0, 0, 0>, y * 2.3, .06) Walnut() } #for (K, 0, 4) object { Slab(<.05, .6 + K * .34, -.03>, <.65, .9 + K * .34, .03>, .02) Snow() } #end rotate z * (I * 90 + 25) translate <0, 3.7, -1.5> } #end
  object { Capsule(y * 3.7, <0, 3.7, -1.5>, .18) Butter() }
  rotate y * 20
}

//= props/washing reach=1.6 height=1.9
#for (Side, -1, 1, 2) object { Drum(x * Side * 1.4, 1.75, .05, .02) Wood() } #end
cylinder { <-1.4, 1.62, 0>, <1.4, 1.62, 0>, .015 Snow() }
#for (I, 0, 3) object { Slab(<I * .64 - 1.2, .75 + mod(I * 3, 4) * .12, -.03>, <I * .64 - .7, 1.65, .03>, .028) #switch (I) #case (0) Snow() #break #case (1) Rose() #break #case (2) Sky() #break #else Butter() #end } #end

//= props/bunting reach=2.1 height=2.5
#for (Side, -1, 1, 2) object { Drum(x * Side * 2, 2.4, .05, .02) Snow() } sphere { <Side * 2, 2.45, 0>, .09 Gold() } #end
#for (I, -4, 4) cone { 0, .21, -y * .42, .01 scale <1, 1, .1> rotate z * I * 4 translate <I * .43, 1.98 + I * I * .016, 0> #switch (mod(I + 4, 4)) #case (0) Rose() #break #case (1) Butter() #break #case (2) Sky() #break #else Lilac() #end } #end

//= props/rocks reach=.7
union { Slab(<-.4, -.1, -.3>, <.3, .42, .4>, .24) Egg(<.35, .08, -.35>, <.24, .2, .22>) Egg(<-.45, .04, -.3>, <.14, .11, .14>) Tint(204, 198, 204) }

//= props/stump
object { Round_Cone_Union(<0, 0, 0>, .42, y * .42, .33, .04) Walnut() }
object { Drum(y * .3, .13, .28, .01) Sand() }
torus { .15, .012 translate y * .43 Wood() }

//= props/logs reach=.8
#for (I, 0, 4) union { cylinder { -z * .55, z * .55, .17 Walnut() } cylinder { -z * .56, z * .56, .13 Sand() } translate <mod(I, 3) * .35 - .35 + div(I, 3) * .17, .17 + div(I, 3) * .29, 0> } #end

//= props/planter height=1.5
object { Round_Cone_Union(<0, 0, 0>, .22, y * .45, .32, .04) Peach() }
cylinder { 0, y, .04 Walnut() }
object { Foliage(y * 1.1, .42, 22) Leaf() }
object { Dots(y * 1.1, .43, 9, .06) Butter() }

//= props/duck flat
union { object { Egg(y * .08, <.28, .17, .19>) } sphere { <-.18, .32, 0>, .13 } object { Round_Cone2_Union(<.1, .1, 0>, .12, <.32, .24, 0>, .03) } Snow() }
object { Egg(<-.33, .3, 0>, <.08, .03, .06>) Amber() }
sphere { <-.23, .36, -.11>, .02 Ink() }
torus { .33, .015 scale <1.1, 1, .85> Ice() }

//= props/parasol reach=1.3 height=2.3
union { cylinder { 0, y * 2.25, .035 Snow() } object { Egg(y * 1.7, <1.25, .5, 1.25>) clipped_by { plane { -y, -1.8 } } Wedges(<242, 128, 112>, <255, 248, 236>, 5) } rotate x * 8 }

//= props/deckchair reach=1 outline
#for (I, 0, 4) union { Slab(<0, .28, -.8>, <.15, .35, .25>, .03) object { Slab(<0, 0, 0>, <.15, .07, .8>, .03) rotate x * -48 translate <0, .28, .22> } translate x * (I * .14 - .36) #if (mod(I, 2)) Snow() #else Sky() #end } #end
#for (I, 0, 3) object { Drum(<mod(I, 2) * .66 - .33, 0, div(I, 2) - .65>, .3, .04, .01) Wood() } #end

//= props/sandcastle reach=.8 height=1.3
union { Slab(<-.4, 0, -.4>, <.4, .35, .4>, .05) cone { 0, .27, y * .75, .2 } Beads(.76, .17, 6, .06) #for (I, 0, 3) union { cone { 0, .2, y * .45, .15 } cone { y * .45, .18, y * .65, 0 } translate <.4, 0, .4> rotate y * I * 90 } #end Tint(236, 200, 144) }
cylinder { 0, y * 1.2, .012 Cocoa() }
object { Egg(<.1, 1.12, -.1>, <.13, .07, .13>) Coral() }

//= props/beach_hut reach=1.3 height=2.9 ppu=180
#for (I, 0, 6) object { Slab(<I * .28 - .98, 0, -.9>, <I * .28 - .7, 2.5 - abs(I - 3) * .2, .9>, .03) #if (mod(I, 2)) Snow() #else Sky() #end } #end
#for (Side, 0, 1) object { Slab(<-1.45, 0, -1.08>, <0, .14, 1.08>, .06) rotate z * 35 rotate y * Side * 180 translate y * 2.6 Coral() } #end
object { Arch(.8, 1.55, .12) translate -z * .9 Butter() }
object { Hoop(.3, .09) rotate y * 90 translate <-1.05, 1, 0> Coral() }

//= props/beach_ball
sphere { 0, .25 Wedges(<126, 176, 224>, <255, 248, 236>, 3) Gloss() rotate <30, 0, 35> translate y * .25 }

//= props/starfish
object { Star(.22) rotate x * 90 translate y * .04 Coral() }
union { #for (I, -2, 2) object { Round_Cone2_Union(<0, 0, 0>, .02, z * .2, .05) rotate y * I * 22 } #end translate <.35, .03, -.45> Snow() }

//= props/boat reach=1.4 height=2.6 flat
difference { Egg(y * .4, <1.3, .55, .58>) Egg(y * .45, <1.18, .35, .48>) plane { -y, -.45 } plane { y, 0 } Coral() }
torus { 1, .07 scale <1.26, 1, .56> translate y * .45 Snow() }
torus { 1, .03 scale <1.15, 1, .6> Ice() }
cylinder { y * .1, y * 2.5, .04 Wood() }
prism { -.02, .02, 4, <.08, .75>, <1.15, .75>, <.08, 2.4>, <.08, .75> rotate x * -90 Snow() }
prism { -.02, .02, 4, <-.08, .75>, <-.9, .75>, <-.08, 2.1>, <-.08, .75> rotate x * -90 Butter() }

//= props/pier reach=2.2 flat
#for (I, 0, 9) object { Slab(<I * .4 - 2, .25, -.65>, <I * .4 - 1.63, .35, .65>, .03) Tint(222 - mod(I, 3) * 7, 174 - mod(I, 3) * 7, 126) } #end
#for (I, 0, 5) object { Drum(<div(I, 2) * 1.8 - 1.8, -.1, mod(I, 2) * 1.36 - .68>, .75, .09, .04) Walnut() } #end

//= props/lighthouse reach=1.4 height=5.6 ppu=160
object { Foliage(<0, 0, 0>, 1.4, 18) scale <1, .4, 1> clipped_by { plane { -y, 0 } } Stone() }
cone { 0, .95, y * 4, .6 pigment { gradient y color_map { [.5 srgb <1, .98, .95>] [.5 srgb <.95, .5, .46>] } scale 1.6 } }
object { Drum(y * 4, .15, .9, .06) Snow() }
cylinder { y * 4, y * 4.8, .48 Butter() Glow(.4) }
object { Round_Cone_Union(y * 4.8, .75, y * 5.45, .06, .05) Teal() }
object { Arch(.5, .9, .4) translate <0, .4, -.75> FaceCamera() Teal() }
