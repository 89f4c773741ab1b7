// Thin gold rims.
#declare Glasses = object { Spectacles(torus { .118, .011 rotate x * 90 }) Of(Gold) }
