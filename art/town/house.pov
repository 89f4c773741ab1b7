// The four rooms of the player's house: closed, open, and derelict before their repair.
#include "town/buildings.inc"

#macro Colours(Roof, DoorColour)
  #declare Main = texture { pigment { srgb Roof / 255 } }
  #declare Trim = texture { Snow() }
  #declare Accent = texture { pigment { srgb DoorColour / 255 } }
#end

// The ridge runs along z. Gaps is the share of tiles that have fallen off.
#macro TiledRoof(Gaps)
  #for (Side, 0, 1)
    union {
      object { Slab(<-4.95, -.2, -4.1>, <0, 0, 4.1>, .08) texture { Trim } }
      box { <-4.8, 0, -3.9>, <0, .02, 3.9> #if (Gaps) Cocoa() #else texture { Main } #end }
      #for (Row, 0, 5) #for (I, 0, 9 - mod(Row, 2))
        #if (Vary(0, 1) >= Gaps)
          object { Drum(<0, 0, 0>, .12, .43, .05) scale <1.45, 1, 1> rotate z * -7 translate <-4.4 + Row * .78, .08, -3.65 + (I + mod(Row, 2) / 2) * .81> texture { Main } }
        #end
      #end #end
      rotate z * 32 rotate y * Side * 180 translate y * 5.25
    }
  #end
  object { Capsule(<0, 5.4, -4.05>, <0, 5.4, 4.05>, .2) texture { Trim } }
#end

#macro Walls()
  #for (I, 0, 6) object { Slab(<-3.6, I * .42, -3.6>, <3.6, I * .42 + .45, 3.6>, .06) } #end
  prism { -3.55, 3.55, 4, <-3.6, 2.9>, <3.6, 2.9>, <0, 5.1>, <-3.6, 2.9> rotate x * -90 }
  #for (I, 0, 3) object { Slab(<3.35, 0, 3.35>, <3.7, 2.9, 3.7>, .07) rotate y * I * 90 texture { Trim } } #end
  object { Slab(<-3.6, 2.8, -3.7>, <3.6, 3, -3.4>, .06) texture { Trim } }
  object { Slab(<-2, 3.5, 1.6>, <-1.1, 5.7, 2.5>, .08) Peach() }
  object { Slab(<-2.12, 5.55, 1.48>, <-.98, 5.85, 2.62>, .1) texture { Trim } }
  box { <-1.85, 5.8, 1.75>, <-1.25, 5.86, 2.35> Cocoa() }
#end

#macro Cottage(Turned)
  ClosedPlinth()
  union {
    Walls()
    TiledRoof(0)
    object { Door() translate -z * 3.6 }
    object { Heart(.5) translate <0, 3.8, -3.55> texture { Accent } }
    #for (Side, -1, 1, 2)
      object { Window() translate <Side * 2.15, .95, -3.6> }
      object { Window() translate <Side * 1.5, .75, -3.6> rotate y * 90 }
    #end
    Cream()
    #if (Turned) matrix <0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0> #end
    translate <4.1, PlinthHeight, 4.1>
  }
#end

#macro Boards()
  union { #for (I, -1, 1, 2) object { Slab(<-.9, -.15, -.42>, <.9, .15, -.3>, .04) rotate z * I * 24 translate z * I * .03 Wood() } #end }
#end

//= house/room1_closed building outline height=5.5 small=town/map/home
Colours(<242, 140, 128>, <120, 196, 170>)
Cottage(false)

//= house/room1_open building height=3.8
Colours(<242, 140, 128>, <120, 196, 170>)
OpenRoom()

//= house/room2_closed building outline height=5.5
Colours(<126, 176, 224>, <252, 200, 110>)
Cottage(true)

//= house/room2_open building height=3.8
Colours(<126, 176, 224>, <252, 200, 110>)
OpenRoom()

//= house/room3_closed building outline height=5.5
Colours(<132, 200, 170>, <240, 150, 170>)
Cottage(false)

//= house/room3_open building height=3.8
Colours(<132, 200, 170>, <240, 150, 170>)
OpenRoom()

//= house/room4_closed building outline height=5.5
Colours(<182, 160, 224>, <246, 168, 140>)
Cottage(true)

//= house/room4_open building height=3.8
Colours(<182, 160, 224>, <246, 168, 140>)
OpenRoom()

//= house/derelict building outline height=5.5
Colours(<184, 168, 170>, <170, 150, 136>)
#declare Trim = texture { Tint(226, 216, 204) }
Plinth()
union {
  Walls()
  TiledRoof(.16)
  object { Arch(1.5, 2.3, .5) translate -z * 3.6 texture { Accent } }
  object { Boards() translate <0, 1.2, -3.6> }
  #for (I, 0, 3)
    union {
      object { Arch(1.2, 1.4, .3) translate -y * .7 Slate() }
      Boards()
      translate <(mod(I, 2) * 2 - 1) * 2.1, 1.5, -3.6> rotate y * 90 * (I > 1)
    }
  #end
  #for (I, 0, 6) object { Foliage(<-3.7 + Vary(-.1, .3), .2 + I * .38, -3.7 + Vary(-.1, .3)>, .6 - I * .04, 10) Leaf() } #end
  Tint(232, 218, 198)
  translate <4.1, PlinthHeight, 4.1>
}
