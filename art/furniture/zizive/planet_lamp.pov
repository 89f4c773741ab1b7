// Planet Lamp
union {
  object { Dome(<0, 0, 0>, <.17, .08, .17>) Plum() }
  object { Capsule(<0, 0, 0>, <0, .2, 0>, .025) Gold() }
  union {
    object { Ball(<0, 0, 0>, .2) Stripes(y, .14, Peach(), Butter()) Glow(.35) }
    object { Ring(<0, 0, 0>, .29, .045) Lilac() scale <1, .35, 1> }
    rotate <-8, 0, 22> translate <0, .38, 0>
  }
  scale 1.2
}
