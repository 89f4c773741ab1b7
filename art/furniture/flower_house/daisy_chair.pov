// Daisy Chair
object { Legs(.22, .22, .42, .05) Leaf() }
object { Drum(<0, .38, 0>, .08, .38, .04) Leaf() }
object { Egg(<0, .48, -.02>, <.34, .08, .34>) Butter() }
object { Capsule(<0, .4, .33>, <0, .9, .38>, .045) Leaf() }
object { Whorl(<0, 0, 0>, 11, .46, .2, 86) Snow() rotate <-86, 0, 0> translate <0, 1.02, .37> }
object { Egg(<0, 1.02, .33>, <.17, .17, .08>) Butter() }
object { Egg(<0, 1.02, .39>, <.15, .15, .06>) Leaf() }
