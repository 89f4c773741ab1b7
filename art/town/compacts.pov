// The nine compacts, each closed and open, and their keys.
#include "town/buildings.inc"

#macro Key()
  union {
    object { Hoop(.42, .09) translate y * .55 Gold() }
    object { Drum(<0, 0, 0>, .06, .4, .02) rotate x * -90 translate <0, .55, .05> texture { Accent } }
    object { Emblem scale .46 translate <0, .55, -.08> }
    object { Capsule(y * .1, -y * .95, .085) Gold() }
    sphere { 0, .14 texture { Main } }
    #for (I, 0, 1) object { Slab(<0, -.9 + I * .27, -.06>, <.36 - I * .07, -.73 + I * .27, .06>, .05) Gold() } #end
    rotate <25, 0, -30> FaceCamera()
  }
#end

#macro TrovelleTheme()
  #declare Main = texture { Rose() }
  #declare Trim = texture { Cream() }
  #declare Accent = texture { Blush() }
  #declare Emblem = object { Heart(.75) Cherry() Gloss() }
#end

#macro VarraTheme()
  #declare Main = texture { Plum() }
  #declare Trim = texture { Cream() }
  #declare Accent = texture { Navy() }
  #declare Emblem = object { Star(.75) Butter() Glow(.2) }
#end

#macro OrleneTheme()
  #declare Main = texture { Teal() }
  #declare Trim = texture { Snow() }
  #declare Accent = texture { Sky() }
  #declare Emblem = union { #for (I, -2, 2) object { Round_Cone2_Union(-y * .5, .12, y * .45, .24) translate y * .5 rotate z * I * 24 translate -y * .5 } #end Blush() }
#end

#macro QuenbyTheme()
  #declare Main = texture { Coral() }
  #declare Trim = texture { Cream() }
  #declare Accent = texture { Butter() }
  #declare Emblem = object { Note(1.1) translate <-.15, -.4, 0> Plum() }
#end

#macro RowanTheme()
  #declare Main = texture { Walnut() }
  #declare Trim = texture { Sand() }
  #declare Accent = texture { Leaf() }
  #declare Emblem = union { object { Egg(-y * .1, <.45, .58, .3>) Amber() } object { Egg(y * .25, <.56, .32, .38>) Cocoa() } object { Capsule(y * .4, <.1, .75, 0>, .07) Cocoa() } }
#end

#macro YsoldeTheme()
  #declare Main = texture { Mint() }
  #declare Trim = texture { Snow() }
  #declare Accent = texture { Lime() }
  #declare Emblem = object { Blossom(.75) Snow() }
#end

#macro BrennTheme()
  #declare Main = texture { Peach() }
  #declare Trim = texture { Snow() }
  #declare Accent = texture { Sand() }
  #declare Emblem = union { object { Round_Cone2_Union(y * .15, .48, -y * .4, .2) Cherry() Gloss() } object { Star(.4) rotate x * 60 translate y * .6 Leaf() } }
#end

#macro IdreneTheme()
  #declare Main = texture { Denim() }
  #declare Trim = texture { Cream() }
  #declare Accent = texture { Lilac() }
  #declare Emblem = union { object { Drum(<0, 0, 0>, .2, .58, .08) Butter() } torus { .5, .08 translate y * .2 Butter() } object { Beads(.18, .18, 4, .07) Cocoa() } rotate x * -90 }
#end

#macro TamselTheme()
  #declare Main = texture { Pine() }
  #declare Trim = texture { Cream() }
  #declare Accent = texture { Amber() }
  #declare Emblem = union { #for (Side, -1, 1, 2) object { Slab(<0, -.42, 0>, <Side * .66, .42, .1>, .04) Cherry() } object { Slab(<Side * .02, -.34, -.1>, <Side * .58, .38, 0>, .04) Snow() } #end }
#end

//= compacts/trovelle_closed building outline height=5 small=town/map/trovelle
// A powder box under a heart-shaped lid.
TrovelleTheme()
ClosedPlinth()
union {
  object { Drum(<0, 0, 0>, 3.1, 3.3, .2) Blush() }
  #for (I, 0, 23) cylinder { x * 3.23, <3.23, 3, 0>, .13 rotate y * (I * 15 + 7.5) Snow() } #end
  #declare Accent = texture { Rose() }
  Facade(3.3)
  union {
    object { FlatHeart(4.9, .25, .1) Gold() }
    object { FlatHeart(5, .9, .42) translate y * .2 Rose() }
    object { FlatHeart(3.9, .5, .24) translate <0, .85, .1> Cream() }
    object { FlatHeart(3.4, .6, .29) translate <0, 1, .15> Blush() }
    translate <0, 3, -.5>
  }
  #for (Side, -1, 1, 2)
    object { Round_Cone2_Union(<0, 4.9, .2>, .2, <Side * 1.25, 5.3, .3>, .7) scale <1, 1, .6> Cherry() }
    object { Capsule(<0, 4.7, 0>, <Side * .8, 4.6, -1.1>, .2) Cherry() }
  #end
  sphere { <0, 4.95, -.1>, .4 Gold() }
  OnPlinth()
}

//= compacts/trovelle_open building height=5
TrovelleTheme()
OpenCompact(Emblem)

//= keys/trovelle reach=1.5 flat ppu=220
TrovelleTheme()
Key()

//= compacts/varra_closed building outline height=5.5 small=town/map/varra
// An observatory.
VarraTheme()
ClosedPlinth()
union {
  object { Drum(<0, 0, 0>, 3, 3.5, .2) Lilac() }
  Facade(3.5)
  object { Drum(y * 2.8, .35, 3.8, .15) Gold() }
  object { Egg(y * 3.1, <3.55, 3.2, 3.55>) clipped_by { plane { -y, -3.1 } } Navy() }
  #for (I, 0, 39) object { Star(Vary(.16, .34)) translate -z * 3.55 rotate <degrees(asin(.15 + I * .02)), I * 137.5, 0> scale <1, .9, 1> translate y * 3.1 Butter() Glow(.25) } #end
  union {
    object { Round_Cone_Union(y * 2.6, .5, y * 4.7, .72, .08) Cream() }
    torus { .72, .12 translate y * 4.6 Gold() }
    torus { .6, .12 translate y * 3.6 Gold() }
    object { Egg(y * 4.7, <.62, .15, .62>) Sky() Gloss() }
    rotate <-12, 0, -48> translate y * 3.1
  }
  difference { object { Egg(<0, 0, 0>, <.7, .7, .2>) } cylinder { <.35, .2, -1>, <.35, .2, 1>, .55 } translate y * 6.9 Butter() Glow(.25) }
  OnPlinth()
}

//= compacts/varra_open building height=5
VarraTheme()
OpenCompact(Emblem)

//= keys/varra reach=1.5 flat ppu=220
VarraTheme()
Key()

//= compacts/orlene_closed building outline height=5 small=town/map/orlene
// A scallop with its pearl.
OrleneTheme()
ClosedPlinth()
union {
  object { Drum(<0, 0, 0>, 3.1, 3.4, .2) Snow() }
  #for (I, 0, 2) object { Drum(y * (.1 + I), .5, 3.43, .05) Sky() } #end
  #declare Accent = texture { Coral() }
  Facade(3.4)
  object { Drum(y * 2.9, .3, 3.6, .14) Teal() }
  #for (I, 0, 17) object { Egg(<2, 0, 0>, <2.15, .75, .72>) rotate y * I * 20 translate y * 3.4 #if (mod(I, 2)) Mint() #else Ice() #end } #end
  #for (I, -4, 4) object { Round_Cone2_Union(<0, 0, 0>, .2, y * (2.5 - abs(I) * .08), .5) scale <1, 1, .6> rotate z * I * 18 rotate x * 18 translate <0, 4, .8> #if (mod(I, 2)) Rose() #else Blush() #end } #end
  sphere { <0, 4.7, -.3>, .85 Snow() Gloss() Glow(.1) }
  object { Star(.6) rotate <55, -20, 0> translate <2.2, 4.15, -1.9> Coral() }
  OnPlinth()
}

//= compacts/orlene_open building height=5
OrleneTheme()
OpenCompact(Emblem)

//= keys/orlene reach=1.5 flat ppu=220
OrleneTheme()
Key()

//= compacts/quenby_closed building outline height=5 small=town/map/quenby
// A drum with a record for its lid.
QuenbyTheme()
ClosedPlinth()
union {
  object { Drum(<0, 0, 0>, 3.2, 3.5, .2) Butter() }
  #declare Accent = texture { Teal() }
  Facade(3.5)
  torus { 3.55, .2 translate y * .1 Coral() }
  object { Drum(y * 2.85, .75, 3.85, .25) Coral() }
  object { Beads(3.2, 3.85, 26, .13) Gold() }
  object { Drum(y * 3.6, .16, 3.3, .07) Navy() Gloss() }
  #for (I, 0, 3) torus { 1.6 + I * .42, .025 translate y * 3.76 Denim() } #end
  object { Drum(y * 3.6, .2, 1.1, .04) Rose() }
  sphere { y * 3.85, .16 Gold() }
  union {
    lathe { cubic_spline 6 <.2, -1>, <.22, 0>, <.35, 1>, <.75, 1.9>, <1.5, 2.4>, <2.4, 2.5> sturm }
    torus { 1.5, .12 translate y * 2.4 }
    sphere { 0, .32 }
    rotate <-42, -48, 0> translate <-2, 4.6, 1.8> Gold() Glow(.1)
  }
  cylinder { <-2, 3.6, 1.8>, <-2, 4.6, 1.8>, .26 Gold() }
  object { Note(1) rotate z * -12 translate <1.5, 5.2, .5> Teal() }
  object { Note(.8) rotate z * 10 translate <2.7, 4.6, .3> Rose() }
  OnPlinth()
}

//= compacts/quenby_open building height=5
QuenbyTheme()
OpenCompact(Emblem)

//= keys/quenby reach=1.5 flat ppu=220
QuenbyTheme()
Key()

//= compacts/rowan_closed building outline height=5.5 small=town/map/rowan
// An acorn.
RowanTheme()
ClosedPlinth()
union {
  object { Drum(<0, 0, 0>, 3.3, 3.4, .5) Wood() }
  #for (I, 0, 35) cylinder { <3.12, .2, 0>, <3.12, 3, 0>, .33 rotate y * I * 10 Tint(214 + mod(I, 3) * 7, 162 + mod(I, 3) * 8, 112 + mod(I, 3) * 8) } #end
  Facade(3.45)
  object { Egg(y * 3.2, <3.6, 2.2, 3.6>) clipped_by { plane { -y, -3 } } Cocoa() }
  #for (Row, 0, 6)
    #declare Count = int(26 * cos(radians(Row * 12.5)));
    #for (I, 1, Count) object { Egg(<0, 0, 0>, <.55, .62, .22>) rotate x * (25 + Row * 9) translate <0, 3.35 + 2.1 * sin(radians(Row * 12.5)), -3.65 * cos(radians(Row * 12.5))> rotate y * (I + Row / 2) * 360 / Count Tint(160 + mod(Row, 2) * 18, 108 + mod(Row, 2) * 16, 78 + mod(Row, 2) * 10) } #end
  #end
  object { Round_Cone2_Union(y * 5.3, .45, <.35, 6.5, 0>, .26) Cocoa() }
  #for (I, 0, 1) object { Egg(x * 1.1, <1.1, .5, .12>) rotate <35, I * 20, 15 + I * 140> translate y * 5.9 Leaf() } #end
  #for (Side, -1, 1, 2) union { cylinder { 0, y * .5, .14 Cream() } object { Egg(y * .55, <.42, .25, .42>) Cherry() } object { Dots(y * .45, .36, 7, .06) Snow() } translate <Side * 1.6, 0, -3.75> } #end
  OnPlinth()
}

//= compacts/rowan_open building height=5
RowanTheme()
OpenCompact(Emblem)

//= keys/rowan reach=1.5 flat ppu=220
RowanTheme()
Key()

//= compacts/ysolde_closed building outline height=5.5 small=town/map/ysolde
// A teapot in flower.
YsoldeTheme()
ClosedPlinth()
union {
  object { Drum(<0, 0, 0>, 4.2, 3.3, 1.1) Mint() Gloss() }
  object { Drum(<0, 0, 0>, .5, 3.2, .2) Snow() }
  #declare Accent = texture { Rose() }
  Facade(3.3)
  #for (I, 0, 13) object { Blossom(.34) rotate x * 14 translate <0, 3.3, -3.33> rotate y * I * 360 / 14 #if (mod(I, 2)) Butter() #else Snow() #end } #end
  torus { 2.3, .17 translate y * 4.2 Gold() }
  object { Egg(y * 4.2, <2.25, 1, 2.25>) Snow() Gloss() }
  object { Foliage(y * 5.5, .75, 14) Leaf() }
  #for (I, 0, 8) object { Blossom(.3) translate -z * .78 rotate <10 + mod(I, 3) * 30, I * 137, 0> translate y * 5.5 Rose() } #end
  object { Hoop(1.25, .3) translate <3.9, 2.6, 0> Snow() Gloss() }
  #for (I, 0, 40) #declare T = I / 40; sphere { <-3.1 - T * 1.9, 1.7 + 2.3 * T * T * (3 - 2 * T), 0>, .8 - T * .45 Mint() Gloss() } #end
  OnPlinth()
}

//= compacts/ysolde_open building height=5
YsoldeTheme()
OpenCompact(Emblem)

//= keys/ysolde reach=1.5 flat ppu=220
YsoldeTheme()
Key()

//= compacts/brenn_closed building outline height=5.5 small=town/map/brenn
// A strawberry cake.
BrennTheme()
ClosedPlinth()
union {
  object { Drum(<0, 0, 0>, 3.1, 3.5, .2) Tint(250, 214, 156) }
  object { Drum(y * 1.3, .35, 3.54, .1) Rose() }
  #declare Accent = texture { Walnut() }
  Facade(3.5)
  object { Drum(y * 2.75, .65, 3.68, .3) Snow() }
  #for (I, 0, 29) object { Capsule(<3.42, 3, 0>, <3.42, 2.8 - mod(I * 7, 4) * .09, 0>, .27) rotate y * I * 12 Snow() } #end
  object { Drum(y * 3.3, 1.5, 2.1, .2) Blush() }
  object { Drum(y * 4.5, .45, 2.22, .22) Walnut() Gloss() }
  #for (I, 0, 17) object { Capsule(<2.03, 4.7, 0>, <2.03, 4.45 - mod(I * 5, 3) * .17, 0>, .19) rotate y * I * 20 Walnut() Gloss() } #end
  #for (I, 0, 9)
    object { Round_Cone2_Union(<2.95, 3.65, 0>, .36, <2.95, 4.1, 0>, .15) rotate y * I * 36 Cherry() Gloss() }
    object { Round_Cone2_Union(<2.95, 3.45, 0>, .33, <2.95, 3.85, 0>, .06) rotate y * (I * 36 + 18) Cream() }
  #end
  #for (I, 0, 2) torus { .85 - I * .28, .3 translate y * (5.1 + I * .33) Snow() } #end
  sphere { y * 6.3, .45 Cherry() Gloss() }
  object { Capsule(y * 6.6, <.3, 7.15, 0>, .05) Leaf() }
  OnPlinth()
}

//= compacts/brenn_open building height=5
BrennTheme()
OpenCompact(Emblem)

//= keys/brenn reach=1.5 flat ppu=220
BrennTheme()
Key()

//= compacts/idrene_closed building outline height=5.5 small=town/map/idrene
// A sewing basket with a pincushion lid.
IdreneTheme()
ClosedPlinth()
union {
  cylinder { 0, y * 3, 3.3 Denim() }
  #for (I, 0, 10) torus { 3.3, .15 translate y * (.3 + I * .25) #if (mod(I, 2)) Sky() #else Ice() #end } #end
  #declare Accent = texture { Plum() }
  Facade(3.45)
  object { Drum(y * 2.85, .4, 3.8, .18) Wood() }
  object { Beads(3.3, 3.55, 40, .24) Snow() }
  #for (I, 0, 9) object { Egg(<1.6, 4, 0>, <1.85, 1.3, 1.2>) rotate y * I * 36 #if (mod(I, 2)) Lilac() #else Blush() #end } #end
  object { Emblem scale 1.6 rotate x * 90 translate y * 5.1 }
  #for (I, 0, 4) union { cylinder { 0, y * 3.2, .05 Silver() } sphere { y * 3.3, .3 #switch (mod(I, 3)) #case (0) Cherry() #break #case (1) Teal() #break #else Amber() #end Gloss() } rotate <38, I * 62 - 120, 0> translate y * 3.6 } #end
  OnPlinth()
}

//= compacts/idrene_open building height=5
IdreneTheme()
OpenCompact(Emblem)

//= keys/idrene reach=1.5 flat ppu=220
IdreneTheme()
Key()

//= compacts/tamsel_closed building outline height=5.5 small=town/map/tamsel
// A pile of books with a reading candle.
TamselTheme()
ClosedPlinth()
union {
  union {
    object { Slab(<-3, 0, -3>, <3, 3, 3>, .1) Cream() }
    #for (I, 0, 6) #if (abs(I - 3) > 1)
      union {
        object { Slab(<0, 0, -.3>, <.86, 3 - mod(I, 2) * .2, 1>, .2) #switch (mod(I, 4)) #case (0) Teal() #break #case (1) Coral() #break #case (2) Plum() #break #else Amber() #end }
        #for (K, 0, 1) object { Slab(<.05, .45 + K * 1.8, -.33>, <.81, .6 + K * 1.8, 0>, .04) Gold() } #end
        translate <-3.05 + I * .87, 0, -3>
      }
    #end #end
    #declare Accent = texture { Pine() }
    object { Door() translate -z * 3 }
    #for (Side, -1, 1, 2) object { Window() translate <Side * 1.3, .95, -3> rotate y * 90 } #end
    #for (I, 0, 1)
      union {
        #declare Half = 3.5 - I * .9;
        #for (K, 0, 1) object { Slab(<-Half, K * .8, -Half>, <Half, K * .8 + .18, Half>, .08) } #end
        object { Slab(<-Half - .1, 0, -Half>, <-Half + .5, .98, Half>, .25) }
        #for (K, 0, 3) object { Slab(<-Half + .2, .15 + K * .17, -Half + .2>, <Half - .2, .32 + K * .17, Half - .2>, .05) Snow() } #end
        #for (K, -1, 1, 2) object { Slab(<-Half - .13, .05, K * Half * .6 - .12>, <-Half + .3, .93, K * Half * .6 + .12>, .1) Gold() } #end
        object { Slab(<1, -.3, -Half + .05>, <1.5, .55, -Half + .2>, .04) Butter() }
        #if (I) Cherry() #else Pine() #end
        rotate y * I * -16 translate y * (3 + I * .98)
      }
    #end
    rotate y * -45
  }
  object { Drum(y * 4.95, .2, .95, .09) Gold() }
  object { Drum(y * 5, 1.2, .42, .12) Cream() }
  object { Round_Cone2_Union(y * 6.5, .24, y * 6.95, .04) Amber() Glow(.6) }
  OnPlinth()
}

//= compacts/tamsel_open building height=5
TamselTheme()
OpenCompact(Emblem)

//= keys/tamsel reach=1.5 flat ppu=220
TamselTheme()
Key()
