// A single string.
#declare Necklace = union { #for (K, 1, 22) sphere { 0, .02 Pinned(.725 - .045 * cos(K * pi / 11), K * 360 / 22) } #end Of(Snow) finish { Glossy } }
