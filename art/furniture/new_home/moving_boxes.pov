// Moving Boxes
object { Block(<0, 0, 0>, <.82, .52, .78>, .03) Wood() }
object { Block(<0, .3, 0>, <.16, .228, .795>, .01) Sand() }
object { Block(<.24, .1, -.385>, <.2, .14, .02>, .005) Snow() }
union {
  object { Block(<0, 0, 0>, <.56, .38, .52>, .03) Tint(228, 180, 130) }
  object { Block(<0, .26, 0>, <.12, .128, .535>, .01) Sand() }
  object { Heart(<0, .14, -.26>, .08) Cherry() }
  rotate <0, -18, 0> translate <.03, .52, .04>
}
