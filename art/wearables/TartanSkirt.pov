// Green checks.
#declare Hips = object { Skirt(.26, .275, 12) Checks(Jade, Moss, 9, .11) }
