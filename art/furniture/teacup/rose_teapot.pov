// Rosy Teapot
union {
  object { Teapot(<0, 0, 0>, .23) Rose() Gloss() }
  scale 1.2
}
