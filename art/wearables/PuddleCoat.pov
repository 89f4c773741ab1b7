// A shiny yellow raincoat.
#declare Top = union { Coat(.46) Hood() object { Buttons(.5, .68, 3) Of(Navy) } Of(Lemon) finish { Glossy } }
#declare Sleeve = union { object { Tube(.95, .016) Of(Lemon) finish { Glossy } } object { Cuff(1) Of(Navy) } }
#declare Hips = union { Skirt(.25, .28, 0) Piping(.25, .28, 1, .013) Of(Lemon) finish { Glossy } }
