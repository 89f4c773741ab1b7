// The station and its train. The line runs along z and the train arrives heading for -z.
#include "town/buildings.inc"

#macro Wheel(At, Radius)
  union { object { Drum(<0, 0, 0>, .14, Radius, .04) Cherry() } torus { Radius, .05 translate y * .1 Slate() } sphere { y * .12, Radius * .3 Gold() } rotate z * 90 translate At }
#end

#macro Engine()
  union {
    object { Slab(<-.9, .5, -2.2>, <.9, .75, 2>, .08) Slate() }
    object { Drum(<0, 0, 0>, 2.6, .78, .2) rotate x * 90 translate <0, 1.5, -2> Mint() Gloss() }
    #for (I, 0, 2) object { Hoop(.78, .05) translate <0, 1.5, -1.7 + I * .85> Gold() } #end
    object { Egg(<0, 1.5, -2>, <.58, .58, .18>) Cream() }
    object { Heart(.34) translate <0, 1.5, -2.12> Cherry() }
    object { Round_Cone_Union(<0, 2.1, -1.3>, .2, <0, 3, -1.3>, .38, .05) Coral() }
    torus { .34, .08 translate <0, 3, -1.3> Gold() }
    cylinder { <0, 2.9, -1.3>, <0, 3.01, -1.3>, .28 Cocoa() }
    sphere { <0, 2.3, -.3>, .3 Gold() }
    object { Slab(<-.92, .7, .4>, <.92, 2.8, 2>, .12) Mint() }
    object { Slab(<-.95, 1.7, .7>, <.95, 2.5, 1.7>, .1) Ice() Glow(.2) }
    object { Slab(<-1.08, 2.72, .2>, <1.08, 3.02, 2.15>, .14) Coral() }
    #for (I, -3, 3) object { Capsule(<I * .22, .65, -2.15>, <I * .26, .2, -2.75 + abs(I) * .1>, .07) Coral() } #end
    Wheel(<-.85, .66, 1.15>, .6) Wheel(<-.85, .45, -.3>, .4) Wheel(<-.85, .45, -1.35>, .4)
  }
#end

#macro Carriage()
  union {
    object { Slab(<-.92, .55, -2.5>, <.92, 2.7, 2.5>, .14) Cream() }
    object { Slab(<-.95, .5, -2.53>, <.95, 1.35, 2.53>, .14) }
    object { Slab(<-1.08, 2.6, -2.7>, <1.08, 3, 2.7>, .19) }
    #for (I, -2, 2) #if (I) object { Arch(.62, .9, 1.88) rotate y * 90 translate <0, 1.52, I * .8 + I / abs(I) * .3> Sky() Glow(.2) } #end #end
    object { Arch(1.15, 1.95, 1.96) rotate y * 90 translate y * .6 Gold() }
    object { Arch(.95, 1.85, 2) rotate y * 90 translate y * .6 Teal() }
    object { Arch(.55, .7, 2.03) rotate y * 90 translate y * 1.55 Ice() Glow(.2) }
    object { Capsule(<0, .7, -3>, <0, .7, 0>, .1) Slate() }
    #for (I, 0, 1) Wheel(<-.9, .43, 1.1 + I * .85>, .36) Wheel(<-.9, .43, -1.1 - I * .85>, .36) #end
  }
#end

//= station/engine reach=2.2 height=3
Engine()

//= station/carriage reach=2.2 height=3
object { Carriage() Rose() }

//= station/rear_carriage reach=2.2 height=3
object { Carriage() Lilac() }

//= station/track reach=2 height=.2 flat
#for (I, 0, 5) object { Slab(<-1.15, 0, I * 2 / 3 - 1.83>, <1.15, .07, I * 2 / 3 - 1.5>, .03) Wood() } #end
#for (Side, -1, 1, 2) box { <Side * .8 - .06, .05, -2.01>, <Side * .8 + .06, .17, 2.01> Silver() } #end

//= station/hall reach=3 height=4.6 ppu=200
#declare Trim = texture { Snow() }
#declare Accent = texture { Teal() }
object { Slab(<-2, 0, -2.8>, <2, .5, 2.8>, .08) Peach() }
object { Slab(<-1.9, 0, -2.7>, <1.9, 3, 2.7>, .08) Cream() }
prism { -2.68, 2.68, 4, <-1.9, 2.9>, <1.9, 2.9>, <0, 4.4>, <-1.9, 2.9> rotate x * -90 Cream() }
#for (Side, 0, 1) #for (Row, 0, 4) #for (I, 0, 7)
  object { Slab(<-.4, 0, -.39>, <.4, .14, .39>, .06) rotate z * -7 translate <-2.65 + Row * .58, 0, I * .77 - 2.7> rotate z * 37 rotate y * Side * 180 translate y * 4.5 Tint(104, 184, 182) }
#end #end #end
object { Capsule(<0, 4.62, -3.05>, <0, 4.62, 3.05>, .17) Snow() }
object { Door() translate -z * 2.7 }
#for (I, -1, 1) object { Window() translate <I * 1.7, .85, -1.9> rotate y * 90 } #end
union { object { Hoop(.48, .07) Gold() } cylinder { 0, z * .1, .48 Snow() Glow(.2) } union { Capsule(<0, 0, 0>, y * .33, .03) Capsule(<0, 0, 0>, <.22, -.1, 0>, .035) Cocoa() } translate <0, 3.2, -2.82> }

//= station/clock height=3
union { Round_Cone_Union(<0, 0, 0>, .22, y * .5, .08, .03) cylinder { 0, y * 2.1, .06 } Teal() }
union { object { Hoop(.42, .08) Teal() } cylinder { 0, z * .1, .42 Snow() Glow(.2) } union { Capsule(<0, 0, 0>, y * .28, .025) Capsule(<0, 0, 0>, <.18, -.08, 0>, .03) Cocoa() } rotate y * 60 translate y * 2.5 }

//= station/luggage reach=.8
#for (I, 0, 1)
  union { Slab(<-.55, 0, -.38>, <.55, .4, .38>, .08) #for (Side, -1, 1, 2) object { Slab(<Side * .3 - .05, -.01, -.39>, <Side * .3 + .05, .41, .39>, .04) Cocoa() } #end torus { .12, .025 translate <0, .2, -.4> Gold() } scale 1 - I * .22 rotate y * I * 18 translate y * I * .4 #if (I) Sky() #else Peach() #end }
#end
