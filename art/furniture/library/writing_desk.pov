// Writing Desk
#for (Side, -1, 1, 2)
  object { Block(<Side * .62, .06, 0>, <.56, .62, .76>, .04) Walnut() }
  object { Legs(.2, .28, .08, .05) Cocoa() translate <Side * .62, 0, 0> }
  #for (J, 0, 1)
    object { Drawer(<Side * .62, .22 + J * .29, -.38>, .46, .24) Wood() }
  #end
#end
object { Block(<0, .52, 0>, <.8, .16, .74>, .02) Walnut() }
object { Drawer(<0, .6, -.37>, .6, .12) Wood() }
object { Block(<0, .66, 0>, <1.94, .09, .88>, .04) Walnut() }
object { Block(<0, .74, 0>, <1.66, .02, .64>, .008) Pine() }
