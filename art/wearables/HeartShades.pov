// The world in pink.
#declare Glasses = object { Spectacles(union { object { Heart(.135) scale <1, 1, .4> } object { Heart(.105) scale <1, 1, .4> translate -z * .012 Of(Petal) finish { Glossy } } }) Of(Cherry) }
