// Worn at a slant.
#declare Hat = union { Dome(.3) Rim(.03) union { Ball(y * .18, <.58, .2, .56>) Limb(y * .36, .025, y * .44, .018) rotate z * 9 } Of(Wine) transform Worn }
