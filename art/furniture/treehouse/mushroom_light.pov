// Mushroom Lights
union {
  object { Dome(<0, 0, 0>, <.3, .07, .3>) Leaf() }
  object { Toadstool(<.05, 0, .06>, .42) Mint() Glow(.35) scale <1, 1.3, 1> }
  object { Toadstool(<-.17, .02, -.12>, .23) Butter() Glow(.35) }
  object { Toadstool(<.15, .02, -.18>, .16) Rose() Glow(.35) }
  scale 1.2
}
