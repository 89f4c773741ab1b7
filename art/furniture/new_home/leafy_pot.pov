// Leafy Friend
object { Pot(<0, 0, 0>, .29, .46) Rose() }
object { Whorl(<0, .44, 0>, 7, .62, .26, 52) Leaf() }
object { Whorl(<0, .44, 0>, 5, .85, .27, 27) Tint(128, 192, 122) }
object { Whorl(<0, .44, 0>, 3, 1, .24, 9) Lime() }
object { Face(<0, .25, -.255>, .17) rotate <0, -25, 0> }
