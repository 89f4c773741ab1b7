// Wound once, with a loose end.
#declare Necklace = union { object { Ring(y * .765, .125, .052) Gores(Cherry, Milk, 6) } object { Block(<0, -.04, -.03>, <.042, .1, .018>, .017) Pinned(.66, -26) Stripes(Cherry, Milk, .08) } }
