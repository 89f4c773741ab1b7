// Long, spotted and edged with lace.
#declare Hips = union { object { Skirt(.15, .3, 9) Dots(Moss, Milk, 13, .065) } object { Frill(.15, .3, .02) Of(Milk) } }
