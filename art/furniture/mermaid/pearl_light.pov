// Pearl Light
union {
  object { Shell(<0, 0, 0>, .48) Lilac() Gloss() scale <.8, 1, 1> rotate <-86, 0, 0> translate <0, .05, .2> }
  object { Shell(<0, 0, 0>, .52) Lilac() Gloss() scale <.8, 1, 1> rotate <4, 0, 0> translate <0, .05, .2> }
  object { Ball(<0, .22, -.04>, .125) Snow() Gloss() Glow(.4) }
  scale 1.2
}
