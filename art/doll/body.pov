// The bare doll, in the underclothes that it never takes off.
#declare SkinHead = union { object { BareHead } object { BareNeck } Of(Flesh) finish { emission <.68, .54, .52> diffuse .44 } }
#declare SkinArm = object { BareArm Of(Flesh) finish { emission <.54, .42, .41> diffuse .6 } }
#declare SkinLeg = object { BareLeg Of(Flesh) finish { emission <.54, .42, .41> diffuse .6 } }
#declare Vest = union { object { Trunk(.485, .004) Of(Snow) } object { Bow(.035) Pinned(.68, 0) translate z * .02 Of(Petal) } }
#declare Briefs = object { Seat(-.004) Of(Snow) }
