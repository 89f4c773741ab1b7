// Sunflower Table
object { Whorl(<0, .03, 0>, 5, .42, .26, 84) Leaf() }
object { Capsule(<0, .05, 0>, <0, .55, 0>, .065) Leaf() }
object { Whorl(<0, .56, 0>, 14, .56, .19, 90) Butter() }
object { Whorl(<0, .54, 0>, 14, .54, .19, 94) Amber() }
object { Drum(<0, .55, 0>, .09, .33, .04) Dots(.1, Walnut(), Cocoa()) }
