// Macaron Stool
#for (J, 0, 1)
  object { Egg(<0, .12 + J * .28, 0>, <.42, .13, .42>) Rose() }
  object { Beads(<0, .17 + J * .17, 0>, .38, 26, .045) Rose() }
#end
object { Drum(<0, .19, 0>, .13, .39, .06) Cream() }
