// Red flannel with rolled sleeves.
#declare Flannel = Checks(Coral, Wine, 7, .13)
#declare Top = union { object { Bodice(.42) Of(Flannel) } object { Collar() Of(Wine) } object { Buttons(.48, .66, 3) Of(Milk) } }
#declare Sleeve = union { object { Tube(.6, .004) Checks(Coral, Wine, 3, .13) } object { Cuff(.64) Of(Milk) } }
