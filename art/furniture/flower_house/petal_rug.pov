// Petal Rug
object { Scallops(<0, 0, 0>, .62, 7, .35) Rose() }
object { Scallops(<0, .008, 0>, .56, 7, .25) Blush() }
object { Drum(<0, 0, 0>, .05, .42, .02) Dots(.16, Butter(), Amber()) }
