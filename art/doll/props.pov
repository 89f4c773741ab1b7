// What the doll holds in its poses. The hand is on the origin.
#declare Phone = union { object { Block(0, <.06, .1, .014>, .013) Of(Pink) } object { Heart(.03) translate -z * .014 Of(Snow) } sphere { <-.03, .07, -.01>, .012 Of(Coal) } translate y * .08 }
#declare Book = union {
  #for (Side, -1, 1, 2) union { object { Block(x * .075, <.08, .105, .01>, .009) Of(Teal) } object { Block(<.07, .012, .016>, <.07, .1, .012>, .008) Of(Snow) } object { Star(.03) translate <.08, .02, -.01> Of(Lemon) } rotate -y * 22 scale <Side, 1, 1> } #end
  translate <.1, .05, 0>
}
#declare Cup = union { object { Puck(0, .12, .06, .02) Of(Azure) } object { Puck(y * .11, .014, .048, .005) Of(Bark) } torus { .032, .011 rotate x * 90 translate <-.065, .06, 0> Of(Azure) } translate <.07, -.04, 0> }
#declare Flower = union { object { Limb(-y * .04, .009, y * .18, .009) Of(Grass) } object { Bloom(.075, Pink, Lemon) translate y * .2 } }
#declare Microphone = union { object { Limb(-y * .04, .016, y * .1, .024) Of(Plum) } sphere { y * .14, .046 Of(Ash) } }
#declare BubbleWand = union {
  Limb(-y * .02, .009, y * .12, .009) torus { .036, .009 rotate x * 90 translate y * .16 }
  #for (K, 0, 2) sphere { <.14 + K * .12, .22 + K * K * .045, 0>, .034 + K * .012 Of(Ice) finish { Glossy } } #end
  Of(Violet)
}
#declare Broom = union { object { Limb(y * .22, .013, -y * .3, .013) Of(Tan) } #for (K, -2, 2) object { Limb(-y * .3, .028, <K * .038, -.48, 0>, .024) Of(Straw) } #end object { Ring(-y * .33, .04, .012) Of(Cherry) } }
#declare Rod = union { object { Limb(-x * .04, .014, <.52, .42, 0>, .007) Of(Tan) } cylinder { <.52, .42, 0>, <.52, -.3, 0>, .004 Of(Snow) } sphere { <.52, -.3, 0>, .032 Above(-.3, Cherry, Snow) } }
#declare Snack = union { object { Limb(0, .02, y * .1, .05) Of(Sand) } sphere { y * .15, .058 Of(Petal) } sphere { y * .215, .017 Of(Cherry) } }
