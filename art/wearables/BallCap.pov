// A peaked cap with a star.
#declare Hat = union {
  object { Dome(.39) Patch(Ball(<0, 0, -.5>, <.3, .36, .3>), Snow, Carrot) }
  union { object { Ball(0, <.35, .03, .3>) rotate -x * 8 translate <0, .02, -.45> } sphere { y * .39, .04 } Rim(.018) Of(Teal) }
  object { Star(.085) rotate x * 28 translate <0, .17, -.455> Of(Teal) }
  transform Worn
}
