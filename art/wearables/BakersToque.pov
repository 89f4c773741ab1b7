// Puffed up like a good loaf.
#declare Hat = union { Ribbon(.16) Dome(.48) #for (K, 0, 7) sphere { <.34, .32, 0>, .21 rotate y * K * 45 } #end Of(Snow) transform Worn }
