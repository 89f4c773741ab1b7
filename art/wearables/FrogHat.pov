// A bucket hat that looks back at you.
#declare Hat = union {
  Dome(.38) Brim(.6, .07)
  #for (Side, -1, 1, 2)
    sphere { <Side * .22, .36, -.17>, .125 } sphere { <Side * .22, .375, -.225>, .088 Of(Snow) } sphere { <Side * .22, .38, -.28>, .046 Of(Coal) }
    object { Ball(<Side * .25, .13, -.39>, <.06, .04, .03>) Of(Pink) }
  #end
  Of(Grass) transform Worn
}
