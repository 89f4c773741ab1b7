// Teak Sideboard
object { Legs(1.1, .24, .28, .06) Cocoa() }
object { Block(<0, .25, 0>, <2.76, .59, .8>, .07) Walnut() }
object { Drawer(<-.88, .545, -.39>, .82, .46) Teal() }
object { Drawer(<.88, .545, -.39>, .82, .46) Butter() }
object { Drawer(<0, .665, -.39>, .86, .21) Cream() }
object { Drawer(<0, .425, -.39>, .86, .21) Cream() }
