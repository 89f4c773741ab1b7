// Teacup Chair
object { Drum(<0, 0, 0>, .07, .5, .03) Snow() Gloss() }
object { Ring(<0, .06, 0>, .48, .018) Gold() }
difference {
  Bowl(<0, .95, 0>, <.5, .92, .5>)
  Egg(<0, 1, -.5>, <.6, .56, .62>)
  Blush() Gloss()
}
object { Egg(<0, .42, 0>, <.39, .11, .39>) Cherry() }
object { Pad(<0, .68, .26>, <.44, .36, .14>, 14) Cream() }
object { Hoop(<.52, .58, 0>, .16, .04) Gold() rotate <0, -20, 0> }
object { Bloom(<0, .66, .46>, .13, -105) Snow() }
