// Trees, bushes and flowers.
#include "town/motifs.inc"

#macro Trunk(Height)
  union {
    cone { 0, .3, y * Height, .17 }
    #for (I, 0, 4) object { Round_Cone2_Union(<.08, .4, 0>, .16, <.36, .03, 0>, .08) rotate y * I * 72 } #end
    Walnut()
  }
#end

#macro Crown()
  union { Foliage(y * 2.9, 1.3, 40) Foliage(<-.75, 2.1, .65>, .85, 24) Foliage(<.7, 2.15, -.7>, .9, 24) }
#end

#macro CrownDots(Count, Size)
  union { Dots(y * 2.9, 1.33, Count * 2, Size) Dots(<-.75, 2.1, .65>, .88, Count, Size) Dots(<.7, 2.15, -.7>, .93, Count, Size) }
#end

#macro Clump(Count) union { #for (I, 1, Count) Flower(vrotate(x * .17 * sqrt(I), y * I * 137.5), Vary(.2, .4), .12) #end } #end

#macro Blades(Count, Height)
  union { #for (I, 1, Count) object { Egg(y * Height / 2, <.045, Height / 2, .025>) scale Vary(.7, 1.1) rotate <Vary(8, 38), I * 137, 0> } #end }
#end

//= plants/oak reach=1.3 height=3.6 ppu=180
Trunk(2.2)
object { Crown() Tint(124, 192, 122) }

//= plants/apple_tree reach=1.3 height=3.6 ppu=180 outline
Trunk(2.2)
object { Crown() Tint(146, 202, 116) }
object { CrownDots(5, .14) Cherry() Gloss() }

//= plants/cherry_tree reach=1.3 height=3.6 ppu=180
Trunk(2.2)
object { Crown() Tint(252, 188, 204) }
object { CrownDots(14, .06) Snow() }

//= plants/maple reach=1.3 height=3.6 ppu=180
Trunk(2.2)
object { Crown() Tint(250, 196, 112) }

//= plants/poplar reach=.9 height=4 ppu=180
Trunk(1.5)
object { Foliage(<0, 0, 0>, .85, 44) scale <1, 1.9, 1> translate y * 2.4 Tint(140, 206, 160) }

//= plants/pine reach=1.1 height=4 ppu=180
Trunk(1.2)
#for (I, 0, 3)
  union {
    cone { 0, 1.2 - I * .24, y * 1.3, .08 }
    #for (K, 0, 11) object { Round_Cone2_Union(x * (1.05 - I * .23), .24 - I * .025, y * 1.25, .08) rotate y * (K * 30 + I * 15) } #end
    translate y * (.9 + I * .72) Tint(88 + I * 8, 164 + I * 7, 132 + I * 4)
  }
#end

//= plants/palm reach=1.6 height=3.4 ppu=180
#for (I, 0, 8) object { Round_Cone_Union(<0, 0, 0>, .17, y * .4, .23, .05) translate <I * I * .005, I * .34, -I * I * .005> Wood() } #end
union {
  #for (I, 0, 7) #for (K, 1, 12)
    object { Egg(<0, 0, 0>, <.2, .05, .08 + .26 * sin(K / 13 * pi)>) rotate z * (35 - K * 7) translate <K * .135, .45 * sin(K / 3.4), 0> rotate y * I * 45 Tint(104 + mod(I, 2) * 26, 184 + mod(I, 2) * 12, 122) }
  #end #end
  object { Beads(-.15, .25, 4, .17) Cocoa() }
  translate <.34, 3.1, -.34>
}

//= plants/bush reach=.8
union { Foliage(y * .4, .6, 22) Foliage(<.42, .25, -.42>, .4, 14) Tint(120, 188, 124) }

//= plants/rose_bush reach=.7 height=1.1
object { Foliage(y * .45, .62, 22) Leaf() }
#for (I, 0, 17) object { Blossom(.13) translate -z * .63 rotate <mod(I * 29, 80), I * 137, 0> scale <1, .9, 1> translate y * .45 Rose() } #end

//= plants/hydrangea reach=.7 height=1.1
object { Foliage(y * .38, .55, 18) Leaf() }
#for (I, 0, 7) object { Foliage(vrotate(y * .5, <18 + I * 9, I * 137, 0>) + y * .4, .21, 18) #if (mod(I, 2)) Lilac() #else Sky() #end } #end

//= plants/hedge reach=1.2
union { #for (I, -2, 2) Foliage(<I * .42, .42, 0>, .46, 18) #end Tint(112, 182, 124) }

//= plants/daisies
object { Clump(6) Snow() }

//= plants/buttercups
object { Clump(5) Butter() }

//= plants/pinks
object { Clump(7) Rose() }

//= plants/lavender
#for (I, 1, 9)
  union { cylinder { 0, y * .4, .015 Leaf() } #for (K, 0, 3) sphere { y * (.38 + K * .07), .062 - K * .009 Lilac() } #end rotate <6 + I * 3, I * 137, 0> }
#end
object { Blades(8, .3) Leaf() }

//= plants/sunflowers height=1.5
union { Flower(<-.25, 0, .25>, 1, .26) Flower(<.1, 0, .1>, 1.35, .3) Flower(<.2, 0, -.3>, .8, .24) Butter() }

//= plants/grass flat reach=.3
object { Blades(7, .3) Tint(140, 200, 128) }

//= plants/reeds flat height=1.2
object { Blades(9, .8) Leaf() }
#for (I, 0, 2) union { cylinder { 0, y, .015 Leaf() } object { Capsule(y * .75, y * .95, .05) Walnut() } rotate <10, I * 120, 0> } #end

//= plants/lily_pads flat reach=.8
#for (I, 0, 2) difference { Drum(<0, 0, 0>, .03, .3 - I * .05, .01) box { <0, -1, -.03>, <1, 1, .03> } translate x * .38 rotate y * I * 125 Leaf() } #end
object { Blossom(.2) rotate x * 80 translate <.38, .09, 0> Blush() }

//= plants/toadstools
#for (I, 0, 2) union { cylinder { 0, y * .25, .06 Cream() } object { Egg(y * .27, <.2, .12, .2>) Coral() } object { Dots(y * .22, .17, 7, .03) Snow() } scale 1 - I * .2 translate x * .2 rotate y * I * 130 } #end

//= plants/flower_bed reach=1.3
object { Slab(<-1.1, 0, -.5>, <1.1, .22, .5>, .08) Cream() }
object { Slab(<-1, 0, -.4>, <1, .25, .4>, .05) Cocoa() }
#for (I, 0, 11) union { Flower(<-.85 + div(I, 2) * .34, .22, -.2 + mod(I, 2) * .4>, Vary(.25, .4), .15) #switch (mod(I, 3)) #case (0) Rose() #break #case (1) Butter() #break #else Snow() #end } #end

//= plants/vegetables reach=1.4
object { Slab(<-1.3, 0, -.9>, <1.3, .2, .9>, .06) Wood() }
#for (Row, -1, 1)
  object { Slab(<-1.2, 0, Row * .54 - .26>, <1.2, .28, Row * .54 + .26>, .13) Cocoa() }
  #for (I, 0, 3)
    union {
      #switch (Row)
        #case (-1) #for (K, 0, 6) sphere { <.08, .1, 0>, .14 rotate y * K * 51 Amber() } #end cylinder { 0, y * .3, .03 Pine() } #break
        #case (0) object { Foliage(y * .1, .22, 9) Lime() } #break
        #else object { Blades(7, .45) Leaf() } sphere { 0, .1 Coral() }
      #end
      translate <-.87 + I * .58, .28, Row * .54>
    }
  #end
#end

//= litter/weed outline
object { Blades(18, .8) scale <1.6, 1, 1.6> Tint(132, 132, 70) }
#for (I, 0, 2) union { cylinder { 0, y * .7, .018 Pine() } object { Foliage(y * .72, .12, 16) Amber() } scale 1.25 - I * .16 rotate <16, I * 120, 0> } #end

//= litter/thistle outline
object { Blades(16, .5) scale <1.8, 1, 1.8> Tint(96, 132, 104) }
#for (I, 0, 2) union { cylinder { 0, y * .6, .025 Pine() } sphere { y * .6, .1 Pine() } object { Blades(12, .2) translate y * .64 Plum() } scale 1 - I * .14 rotate <18, I * 120, 0> } #end

//= litter/bramble outline
#for (I, 0, 6) torus { Vary(.2, .32), .03 rotate <Vary(50, 110), I * 50, 0> translate <Vary(-.15, .15), .24, Vary(-.15, .15)> Cocoa() } #end
object { Dots(y * .25, .34, 12, .07) Tint(128, 146, 84) }

//= decoys/bush outline reach=.7 height=1.1
object { Foliage(y * .48, .62, 24) Tint(98, 178, 140) }
object { Dots(y * .48, .64, 12, .06) Cherry() }

//= decoys/tall_grass outline height=1.2
#for (I, 0, 4) object { Blades(12, 1) scale <1.3, 1, 1.3> translate x * .2 rotate y * I * 72 Tint(150 + I * 6, 196, 104) } #end

//= decoys/leaf_pile outline reach=.7
object { Egg(<0, 0, 0>, <.55, .5, .55>) clipped_by { plane { -y, 0 } } Amber() }
#for (I, 0, 69) object { Egg(y * .55, <.15, .025, .09>) rotate y * Vary(0, 180) rotate <degrees(acos(1 - I / 74)), I * 137.5, 0> #switch (mod(I, 3)) #case (0) Coral() #break #case (1) Butter() #break #else Amber() #end } #end
