// Shoulder length, turned out at the tips.
#declare Hair = union { Curtain(70, 150, -.17, 0, .75) WispyFringe() }
