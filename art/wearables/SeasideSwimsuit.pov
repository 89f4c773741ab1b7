// A striped swimsuit with a little frill.
#declare Top = union { object { Trunk(.44, .008) Stripes(Snow, Teal, .08) } object { Bow(.05) Pinned(.68, 0) Of(Coral) } }
#declare Hips = union { object { Seat(.004) Of(Teal) } object { Skirt(.38, .26, 14) Of(Coral) } }
