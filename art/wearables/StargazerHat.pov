// Tall, pointed and starry.
#declare Hat = union {
  Brim(.7, .02) cone { 0, .5, y * .42, .2 } Limb(y * .37, .21, <.14, .64, .05>, .06) Limb(<.14, .64, .05>, .06, <.27, .63, .05>, .025)
  cone { y * .02, .505, y * .1, .448 Of(Violet) }
  union { object { Star(.07) translate <.32, .57, .05> } object { Star(.08) rotate x * 35 translate <0, .22, -.36> } Of(Lemon) }
  Of(Navy) transform Worn
}
