// Coral Table
object { Dome(<0, 0, 0>, <.33, .1, .33>) Sand() }
#for (I, 0, 4)
  union {
    Bend(<0, .05, 0>, <.13, .3, 0>, <.3, .55, 0>, .07, .045)
    Bend(<.12, .27, 0>, <.25, .29, .05>, <.34, .38, .08>, .04, .03)
    Coral() rotate <0, I * 72, 0>
  }
#end
object { Drum(<0, .57, 0>, .07, .47, .03) Ice() Gloss() }
object { Ring(<0, .61, 0>, .47, .025) Gold() }
object { Star(<0, 0, 0>, .1) Butter() rotate <55, 30, 0> translate <-.16, .1, -.2> }
