// Bedside Drawers
object { Legs(.28, .26, .16, .055) Walnut() }
object { Block(<0, .13, 0>, <.76, .52, .7>, .06) Cream() }
object { Block(<0, .62, 0>, <.86, .08, .8>, .04) Wood() }
object { Drawer(<0, .5, -.35>, .62, .2) Peach() }
object { Drawer(<0, .27, -.35>, .62, .2) Mint() }
