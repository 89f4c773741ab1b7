// Buttercup Lamp
object { Dome(<0, 0, 0>, <.27, .12, .27>) Walnut() }
object { Capsule(<0, 0, 0>, <0, 1.5, 0>, .032) Walnut() }
object { Ball(<0, .75, 0>, .065) Wood() }
object { Taper(<0, 1.38, 0>, .39, <0, 1.86, 0>, .22) Wedges(12, Butter(), Cream()) Glow(.2) }
object { Beads(<0, 1.35, 0>, .37, 16, .04) Peach() }
object { Ball(<0, 1.9, 0>, .05) Walnut() }
