// Harlequin Rug
object { Block(<0, 0, 0>, <2.84, .03, 1.84>, .014) Teal() }
object { Block(<0, 0, 0>, <2.66, .035, 1.66>, .014) Cream() }
#for (I, -2, 2)
  #for (Side, -1, 1, 2)
    object { Block(<0, 0, 0>, <.34, .042, .34>, .012) Assorted(1 + mod(I + Side + 5, 2) * 2 + (Side + 1) / 2) rotate <0, 45, 0> scale <1, 1, 1.6> translate <I * .5, 0, Side * .39> }
  #end
#end
