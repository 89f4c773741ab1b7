// Mint Bookcase
object { Case(<0, .1, .15>, <1.7, 1.7, .58>, 3) Mint() }
object { Legs(.7, .18, .14, .07) Walnut() translate <0, 0, .15> }
object { Block(<0, 1.78, .15>, <1.84, .09, .68>, .04) Cream() }
Books(<-.66, 1.26, .06>, 6, 0)
Books(<.05, .72, .06>, 6, 2)
object { Ball(<.45, 1.41, .05>, .15) Butter() }
object { Tome(<-.42, .72, .04>, .42, .1, 5) Rose() }
object { Tome(<-.42, .82, .04>, .36, .1, -10) Sky() }
#for (Side, -1, 1, 2)
  object { Block(<Side * .39, .18, .1>, <.66, .38, .48>, .06) Stripes(y, .1, Sand(), Wood()) }
  object { Block(<Side * .39, .4, -.14>, <.2, .06, .03>, .02) Cocoa() }
#end
object { Pot(<.5, 1.87, .15>, .14, .18) Peach() }
object { Bush(<.5, 2.16, .15>, .19) Leaf() }
