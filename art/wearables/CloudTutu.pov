// Three tiers of tulle.
#declare Hips = union {
  union { Skirt(.27, .32, 14) Frill(.27, .32, .026) Of(Violet) }
  union { Skirt(.33, .31, 12) Frill(.33, .31, .024) Of(Petal) }
  union { Skirt(.39, .28, 10) Frill(.39, .28, .022) Of(Snow) }
}
