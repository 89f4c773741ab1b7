// Plush, with round ears.
#declare Hat = union {
  Dome(.4) Rim(.045)
  #for (Side, -1, 1, 2) Ball(<Side * .33, .36, 0>, <.14, .14, .08>) object { Ball(<Side * .34, .37, -.05>, <.08, .08, .045>) Of(Milk) } #end
  Of(Tan) transform Worn
}
