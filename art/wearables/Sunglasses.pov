// Dark lenses in white rims.
#declare Glasses = object { Spectacles(union { torus { .112, .017 rotate x * 90 } object { Ball(0, <.112, .112, .02>) Of(Coal) finish { Glossy } } }) Of(Snow) }
