// Hat Boxes
object { Drum(<0, 0, 0>, .38, .4, .02) Wedges(12, Rose(), Snow()) }
object { Drum(<0, .32, 0>, .1, .42, .02) Rose() }
object { Drum(<0, .42, 0>, .28, .3, .02) Mint() }
object { Drum(<0, .65, 0>, .08, .32, .02) Snow() }
union {
  object { Egg(<0, 0, 0>, <.38, .03, .38>) Sand() }
  object { Dome(<0, 0, 0>, <.2, .22, .2>) Sand() }
  object { Drum(<0, .02, 0>, .07, .205, .01) Cherry() }
  object { Bloom(<-.13, .09, -.17>, .09, 70) Snow() rotate <0, 10, 0> }
  rotate <0, 0, 7> translate <0, .78, 0>
}
