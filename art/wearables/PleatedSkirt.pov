// Pink pleats.
#declare Hips = union { object { Skirt(.27, .28, 16) Of(Pink) } object { Piping(.27, .285, .85, .009) Of(Snow) } }
