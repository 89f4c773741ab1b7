// A sky-blue party dress with a big bow.
#declare Top = union { object { Bodice(.48) Of(Azure) } object { Collar() Of(Snow) } union { Band(.49, .02) object { Bow(.07) Pinned(.68, 0) translate -z * .015 } object { Bow(.13) Pinned(.51, 180) } Of(Pink) } }
#declare Sleeve = object { Puff() Of(Snow) }
#declare Hips = union { object { Skirt(.24, .32, 10) Of(Azure) } object { Frill(.235, .32, .027) Of(Snow) } }
