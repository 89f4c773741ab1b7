// Knitted, with a pompom.
#declare Hat = union { object { Dome(.43) Gores(Teal, Jade, 14) } union { object { Rim(.06) scale <1, 1.3, 1> translate y * .02 } sphere { y * .5, .115 } Of(Milk) } transform Worn }
