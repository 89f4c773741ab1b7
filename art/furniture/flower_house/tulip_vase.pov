// Vase of Tulips
union {
  object { Egg(<0, .16, 0>, <.17, .17, .17>) Sky() Gloss() }
  object { Taper(<0, .25, 0>, .07, <0, .38, 0>, .1) Sky() Gloss() }
  object { Ring(<0, .16, 0>, .165, .014) Snow() }
  object { Whorl(<0, .33, 0>, 4, .28, .1, 48) Leaf() }
  #for (I, 0, 4)
    union {
      object { Capsule(<0, 0, 0>, <0, .34, 0>, .012) Leaf() }
      object { Egg(<0, .37, 0>, <.06, .075, .06>) Assorted(I * 3 + mod(I, 2) * 4) }
      object { Whorl(<0, .32, 0>, 4, .16, .09, 16) Assorted(I * 3 + mod(I, 2) * 4) }
      rotate <min(I, 1) * 26, I * 90, 0> translate <0, .3, 0>
    }
  #end
  scale 1.2
}
