// Tea for Two
union {
  object { Drum(<0, 0, 0>, .03, .38, .014) Wood() }
  object { Ring(<0, .035, 0>, .37, .02) Wood() }
  object { Teacup(<-.18, .03, .06>, .11) Sky() }
  object { Teacup(<.1, .03, -.17>, .11) Butter() }
  object { Drum(<.15, .03, .17>, .14, .09, .04) Snow() }
  object { Dome(<.15, .17, .17>, <.09, .05, .09>) Rose() }
  object { Ball(<.15, .23, .17>, .022) Gold() }
  scale 1.2
}
