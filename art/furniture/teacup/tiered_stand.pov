// Sweets Stand
union {
  object { Capsule(<0, 0, 0>, <0, .66, 0>, .015) Gold() }
  object { Hoop(<0, .72, 0>, .06, .014) Gold() }
  object { Drum(<0, 0, 0>, .04, .33, .02) Snow() }
  object { Drum(<0, .36, 0>, .03, .22, .014) Snow() }
  #for (I, 0, 4)
    object { Cupcake(<.22, .04, 0>, .09) Assorted(I) rotate <0, I * 72, 0> }
  #end
  #for (I, 0, 3)
    object { Drum(<.13, .39, 0>, .09, .065, .03) Assorted(I * 5) rotate <0, I * 90, 0> }
    object { Drum(<.13, .425, 0>, .02, .068, .005) Cream() rotate <0, I * 90, 0> }
  #end
  scale 1.2
}
