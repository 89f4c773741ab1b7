// A sleeveless top with a frill.
#declare Top = union { object { Bodice(.45) Dots(Coral, Snow, 10, .058) } union { #for (K, 1, 22) sphere { <0, .45, .2>, .024 rotate y * K * 360 / 22 } #end scale <1, 1, Depth> Of(Snow) } }
