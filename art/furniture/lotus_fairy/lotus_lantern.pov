// Lotus Lantern
union {
  object { Drum(<0, 0, 0>, .035, .3, .015) Leaf() }
  object { Whorl(<0, .04, 0>, 9, .34, .18, 66) Rose() Glow(.1) }
  object { Whorl(<0, .04, 0>, 7, .38, .18, 40) Blush() Glow(.2) }
  object { Ball(<0, .27, 0>, .11) Butter() Glow(.8) }
  scale 1.2
}
