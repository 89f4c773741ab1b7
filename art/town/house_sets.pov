// The other houses that the player's first room can become, each closed and open.
#include "town/buildings.inc"

#macro Theme(MainColour, TrimColour, AccentColour)
  #declare Main = texture { pigment { srgb MainColour / 255 } }
  #declare Trim = texture { pigment { srgb TrimColour / 255 } }
  #declare Accent = texture { pigment { srgb AccentColour / 255 } }
#end
#macro DaisyTheme()     Theme(<174, 212, 118>, <255, 252, 248>, <252, 200, 110>) #end
#macro ToadstoolTheme() Theme(<168, 116, 82>, <238, 212, 168>, <104, 174, 116>) #end
#macro SeashellTheme()  Theme(<120, 200, 208>, <255, 252, 248>, <190, 170, 226>) #end

#macro Toadstool(Size)
  union {
    object { Drum(<0, 0, 0>, .7, .24, .1) Cream() }
    intersection { object { Egg(y * .55, <.66, .52, .66>) } plane { -y, -.55 } Cherry() Gloss() }
    object { Dots(<0, 0, 0>, .6, 9, .1) scale <1, .88, 1> translate y * .57 Snow() clipped_by { plane { -y, -.6 } } }
    scale Size
  }
#end

#macro Scallop(Size)
  union {
    #local Rib = 0;
    #for (Rib, -2, 2) object { Round_Cone2_Union(<0, 0, 0>, .12, y * .95, .25) rotate z * Rib * 24 } #end
    scale Size
  }
#end

// Stands copies of a model just behind both walls, so that they peep over the top.
#macro AlongWalls(Model, First, Step, Height)
  #local At = 0;
  #for (At, First, 7.9, Step)
    object { Model FaceCamera() translate <At, WallTop + Height, 8.55> no_shadow }
    object { Model FaceCamera() translate <8.55, WallTop + Height, At> no_shadow }
  #end
#end

#macro AtCorner(Height) FaceCamera() translate <8.55, WallTop + Height, 8.55> no_shadow #end

//= house/daisy_closed building outline height=6
DaisyTheme()
ClosedPlinth()
union {
  object { Drum(<0, 0, 0>, 3.6, 3.2, .3) Cream() }
  Facade(3.2)
  #for (I, 0, 27)
    object { Egg(x * 2.6, <1.75, .2, .72>) rotate z * (-19 + mod(I, 2) * 6) translate y * 4.55 rotate y * I * 360 / 28 #if (mod(I, 2)) Snow() #else Blush() #end }
  #end
  object { Egg(y * 4.4, <1.7, 1, 1.7>) Butter() }
  object { Dots(<0, 0, 0>, 1.68, 40, .1) scale <1, .66, 1> translate y * 4.4 Amber() }
  OnPlinth()
}

//= house/daisy_open building height=5
DaisyTheme()
OpenRoom()
AlongWalls(object { Foliage(<0, 0, 0>, .42, 12) translate z * .25 Leaf() }, .2, .7, .25)
AlongWalls(object { Blossom(.42) rotate x * 25 translate -z * .2 Snow() }, .5, 2.1, .7)
AlongWalls(object { Blossom(.3) rotate x * 25 translate -z * .2 Rose() }, 1.55, 2.1, .6)
object { Blossom(.7) rotate x * 25 Butter() AtCorner(.9) }

//= house/toadstool_closed building outline height=6
ToadstoolTheme()
ClosedPlinth()
union {
  object { Drum(<0, 0, 0>, 4.2, 3.1, .7) Cream() }
  Facade(3.1)
  intersection { object { Egg(y * 3.9, <4.1, 2.2, 4.1>) } plane { -y, -3.9 } Cherry() Gloss() }
  torus { 3.9, .26 translate y * 3.9 Cherry() Gloss() }
  object { Dots(<0, 0, 0>, 3.6, 26, .68) scale <1, .58, 1> translate y * 3.9 Snow() clipped_by { plane { -y, -4.15 } } }
  object { Toadstool(1.1) translate <-3.5, 0, -1.2> }
  object { Toadstool(.75) translate <3.2, 0, -1.9> }
  OnPlinth()
}

//= house/toadstool_open building height=5
ToadstoolTheme()
OpenRoom()
AlongWalls(object { Foliage(<0, 0, 0>, .38, 12) translate z * .35 Pine() }, .2, .6, .2)
AlongWalls(object { Toadstool(.85) }, .5, 2.6, .2)
AlongWalls(object { Toadstool(.5) }, 1.4, 2.6, .22)
object { Toadstool(1.35) AtCorner(.2) }

//= house/seashell_closed building outline height=6.5
SeashellTheme()
ClosedPlinth()
union {
  object { Drum(<0, 0, 0>, 3.5, 3.2, .4) Ice() }
  Facade(3.2)
  #for (I, 0, 420)
    #declare T = I / 420;
    #declare Reach = 2.7 * pow(1 - T, 1.3);
    sphere { <Reach, 3.7 + T * 2.7, 0>, .92 - T * .62 rotate y * (T * 1440 - 90) #if (mod(floor(I / 7), 2)) Blush() #else Snow() #end Gloss() }
  #end
  cone { y * 3.3, 3, y * 6, .2 Blush() }
  object { Scallop(1.1) rotate x * 12 translate <-3.3, 0, -1.7> Lilac() }
  object { Star(.7) rotate x * 25 translate <3.2, .55, -1.9> Coral() }
  OnPlinth()
}

//= house/seashell_open building height=5
SeashellTheme()
OpenRoom()
AlongWalls(sphere { 0, .15 Snow() Gloss() }, 0, .33, .33)
AlongWalls(object { Scallop(.75) rotate x * 15 translate z * .2 Blush() }, .6, 2.6, .25)
AlongWalls(object { Star(.34) rotate x * 20 translate z * .1 Coral() }, 1.9, 2.6, .72)
object { Scallop(1.25) rotate x * 15 translate z * .2 Lilac() AtCorner(.2) }
