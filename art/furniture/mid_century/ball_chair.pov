// Ball Chair
object { Taper(<0, 0, 0>, .34, <0, .1, 0>, .07) Snow() Gloss() }
object { Capsule(<0, .05, 0>, <0, .35, 0>, .06) Snow() }
union {
  object { Bowl(<0, 0, 0>, <.53, .5, .6>) Snow() Gloss() }
  object { Bowl(<0, 0, 0>, <.47, .44, .54>) Amber() }
  rotate <-66, 0, 0> translate <0, .86, -.02>
}
object { Egg(<0, .5, -.08>, <.36, .1, .33>) Coral() }
object { Egg(<0, .82, .26>, <.27, .25, .1>) Coral() }
