// Cloud Bath Mat
union {
  Drum(<0, 0, 0>, .04, .62, .02)
  Scallops(<0, .005, 0>, .62, 9, .27)
  Ice() scale <1.08, 1, .54>
}
object { Face(<0, 0, 0>, .45) scale <1, 1, .1> rotate <90, 0, 0> translate <0, .045, 0> }
