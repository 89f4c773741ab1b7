// Knotted for a day's work.
#declare Necklace = union { Ring(y * .765, .125, .028) object { Limb(0, .075, -y * .085, .014) scale <1.2, 1, .3> translate -z * .01 Pinned(.71, 0) } Of(Teal) }
