// A hairband with a large bow.
#declare Headband = union { Alice(.024) object { Bow(.22) rotate x * 12 translate <0, .55, -.12> rotate -z * 8 } Of(Cherry) }
