// The carriage on the way to town, seen from the seat across: the window, its curtains and the table before it,
// with the countryside going by. One unit is 124 pixels; the window's sill stands 1.17 below the middle, where the
// game draws the wall again in front of whoever stands outside.
#include "common/studio.inc"
#include "furniture/parts.inc"

#declare WindowHalfWidth = 3.87;
#declare WindowTop = 2.58;
#declare WindowBottom = -1.22;
#declare Corner = .56;
#declare Rail = -1.69;

// Declared, Countryside leaves the carriage out and frames what its window shows, for the phone's lock screen.
#ifdef (Countryside)
  camera { orthographic location <0, .66, -60> direction z right x * 7.8 up y * 3.68 }
#else
  camera { orthographic location <0, 0, -60> direction z right x * 2000 / 124 up y * 900 / 124 }
#end

// The room is lit from the window side, warm and soft; the world outside has a sun of its own.
global_settings {
  radiosity { pretrace_start .04 pretrace_end .01 count 60 error_bound .7 nearest_count 8 recursion_limit 1 always_sample off }
}
sphere { 0, 400 hollow no_image no_shadow pigment { rgb <.74, .71, .76> } finish { emission 1 diffuse 0 specular 0 } }
light_source { <-30, 40, -50> rgb <.5, .47, .42> area_light x * 24, y * 24, 5, 5 adaptive 1 circular orient }
light_source { <0, 0, -200> rgb <.22, .2, .19> shadowless }

#macro Cloud(Centre, Size)
  union {
    Egg(<0, 0, 0>, <1, .62, .6>)
    Egg(<-.8, -.12, 0>, <.7, .5, .5>)
    Egg(<.85, -.1, 0>, <.75, .48, .5>)
    Egg(<.2, .42, 0>, <.6, .5, .5>)
    scale Size translate Centre
    pigment { rgb 1 } finish { emission .72 diffuse .35 }
  }
#end

#macro Tree(Base, Size, Colour)
  union {
    object { Drum(<0, 0, 0>, 1, .12, .04) Walnut() }
    union { Egg(y * 1.35, .62) Egg(<-.38, 1.05, 0>, .42) Egg(<.4, 1.08, 0>, .44) pigment { Colour } }
    scale Size translate Base
  }
#end

#macro Cottage(Base, Size, Roof)
  union {
    object { Slab(<-.5, 0, -.4>, <.5, .72, .4>, .06) Cream() }
    prism { linear_sweep linear_spline -.46, .46, 4, <-.66, .68>, <.66, .68>, <0, 1.28>, <-.66, .68>
      rotate -90 * x pigment { Roof } }
    object { Slab(<-.14, 0, -.42>, <.14, .4, -.38>, .05) pigment { Roof } }
    scale Size translate Base
  }
#end

// The countryside, far behind the glass.
light_group {
  union {
    plane { -z, -60 pigment { gradient y color_map { [0 srgb <253, 241, 220> / 255] [.55 srgb <190, 226, 246> / 255]
      [1 srgb <160, 210, 240> / 255] } scale 9 translate -y * 2 } finish { emission 1 diffuse 0 } }
    sphere { <2.2, 1.9, 55>, .55 pigment { srgb <255, 236, 170> / 255 } finish { emission 1 diffuse 0 } }
    Cloud(<-1.9, 2.05, 50>, .62)
    Cloud(<1.0, 1.45, 50>, .45)
    // Two rows of hills, and the town between them.
    object { Egg(<-2.5, -2.9, 40>, <5.2, 3.1, 1>) Tint(172, 218, 184) }
    object { Egg(<3.8, -3.4, 40>, <5, 3.4, 1>) Tint(162, 212, 176) }
    Cottage(<-.7, -.15, 30>, .62, Coral())
    Cottage(<.35, -.28, 30>, .56, Denim())
    Cottage(<1.55, -.2, 30>, .58, Lilac())
    Tree(<-1.9, -.35, 28>, .55, Blush())
    Tree(<-1.25, -.5, 27>, .48, Leaf())
    Tree(<1.0, -.42, 27>, .46, Leaf())
    Tree(<2.5, -.38, 28>, .52, Butter())
    object { Egg(<-1.5, -2.6, 20>, <6.5, 2.35, 1>) Tint(148, 204, 138) }
    object { Egg(<4.5, -2.9, 20>, <5, 2.4, 1>) Tint(138, 196, 128) }
  }
  light_source { <-40, 60, -40> rgb <.8, .77, .7> shadowless }
  light_source { <0, 0, -200> rgb .26 shadowless }
  global_lights off
}

#ifndef (Countryside)
// The wall, with the window cut out of it and framed in wood.
#declare Opening = object { Slab(<-WindowHalfWidth, WindowBottom, -1>, <WindowHalfWidth, WindowTop, 1>, Corner) }
difference {
  box { <-9, Rail, 0>, <9, 5, .3> }
  object { Opening }
  Cream()
}
difference {
  object { Slab(<-WindowHalfWidth - .26, WindowBottom - .26, -.16>, <WindowHalfWidth + .26, WindowTop + .26, .1>, Corner + .2) }
  object { Opening }
  Wood()
}
object { Slab(<-WindowHalfWidth - .4, WindowBottom - .34, -.5>, <WindowHalfWidth + .4, WindowBottom - .18, .05>, .06) Wood() }
// A ledge for the ceiling and one for the panelling.
object { Slab(<-9, 3.16, -.2>, <9, 3.42, .05>, .08) Wood() }
object { Slab(<-9, Rail - .1, -.22>, <9, Rail + .1, .05>, .08) Walnut() }
// Panelling below.
box { <-9, -5, 0>, <9, Rail, .3> Wood() }
#for (Board, -8, 8)
  object { Slab(<Board - .03, -5, -.04>, <Board + .03, Rail - .1, .02>, .02) Walnut() }
#end

// The curtains, gathered to each side, on a brass rail.
object { Capsule(<-4.5, 2.78, -.4>, <4.5, 2.78, -.4>, .07) Gold() }
object { Ball(<-4.55, 2.78, -.4>, .13) Gold() }
object { Ball(<4.55, 2.78, -.4>, .13) Gold() }
#for (Side, -1, 1, 2)
  union {
    object { Drape(<0, 2.74, 0>, 1.3, 4.1, .28) }
    Rose()
    scale <Side * -1, 1, 1>
    translate <Side * 4.15, 0, -.5>
  }
#end

// The table under the window, with a cup and a book.
object { Slab(<-2.3, -1.72, -1.6>, <2.3, -1.52, -.02>, .1) Cream() }
object { Slab(<-1.6, -1.52, -1.2>, <-.25, -1.32, -.5>, .05) Cherry() }
object { Slab(<-1.56, -1.36, -1.16>, <-.29, -1.33, -.54>, .02) Snow() }
object { Teacup(<1.05, -1.52, -.9>, .3) Sky() }

// The lamps on the wall, lit, out beside the travel pass that the tutorial opens over the window on the widest
// screens, so that no lampshade pokes out from behind it.
#for (Side, -1, 1, 2)
  union {
    object { Capsule(<0, 1.6, -.1>, <0, 2.45, -.1>, .05) Gold() }
    object { Ball(<0, 2.45, -.1>, .09) Gold() }
    object { Taper(<0, .95, -.35>, .62, <0, 1.68, -.35>, .32) Butter() finish { emission .55 } }
    translate <Side * 6.3, 0, 0>
  }
#end

// The seats at each end, their backs towards the window.
#for (Side, -1, 1, 2)
  union {
    object { Slab(<5, -5, -2.2>, <8.8, 0.35, -1.3>, .6) Mint() }
    object { Slab(<5.6, -.5, -2.3>, <8.8, .25, -2.18>, .06) Cream() }
    object { Slab(<4.2, -5, -3.2>, <8.8, -2.3, -1.9>, .5) Mint() }
    #for (Button, 0, 1)
      object { Ball(<5.8 + Button * 1.1, -1.45, -2.22>, .07) Tint(104, 174, 140) }
    #end
    scale <Side, 1, 1>
  }
#end
#end
