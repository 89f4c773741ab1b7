// Puffed sleeves and a round collar.
#declare Top = union { object { Bodice(.44) Of(Petal) } object { Collar() Of(Snow) } object { Buttons(.5, .66, 3) Of(Pink) } }
#declare Sleeve = object { Puff() Of(Petal) }
