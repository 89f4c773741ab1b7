// White, with a brass badge.
#declare Hat = union {
  object { Ball(y * .22, <.57, .15, .55>) Of(Snow) } union { Ribbon(.15) object { Ball(0, <.33, .026, .24>) rotate -x * 10 translate -z * .44 Of(Coal) } Of(Navy) }
  object { Star(.07) translate <0, .11, -.52> Of(Gold) }
  transform Worn
}
