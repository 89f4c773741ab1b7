// Combed to one side.
#declare Hair = union { Cropped() SideLocks(104) Lock(-40, 36, 58, 80, .13) Lock(-46, 22, 76, 70, .15) Lock(-42, 48, 24, 66, .09) Lock(-44, 26, -62, 84, .11) Lock(-60, 10, 100, 50, .14) }
