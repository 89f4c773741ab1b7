// A sole, a strap and a flower.
#declare Shoe = union { object { Sole(.026) Of(Teal) } torus { .054, .014 rotate x * 90 translate <0, .044, -.06> Of(Lemon) } object { Bloom(.034, Coral, Lemon) OnToe() } transform OnFoot }
