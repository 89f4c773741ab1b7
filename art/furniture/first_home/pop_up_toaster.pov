// Pop-up Toaster
union {
  object { Block(<0, .02, 0>, <.54, .32, .36>, .1) Sky() Gloss() }
  object { Block(<0, 0, 0>, <.52, .05, .34>, .02) Silver() }
  object { Block(<.29, .2, 0>, <.08, .04, .1>, .015) Cocoa() }
  Face(<0, .19, -.19>, .2)
  #for (Side, -1, 1, 2)
    object { Block(<0, .25, Side * .07>, <.3, .22, .055>, .025) Sand() }
    object { Capsule(<-.11, .47, Side * .07>, <.11, .47, Side * .07>, .04) Wood() }
  #end
  scale 1.2
}
