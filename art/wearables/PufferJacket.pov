// Quilted against the cold.
#declare Top = union {
  Coat(.42) #for (K, 0, 4) Band(.44 + K * .072, .044) #end
  object { Neckband(.055) Of(Milk) }
  object { Buttons(.44, .66, 4) translate -z * .03 Of(Milk) }
  Of(Carrot)
}
#declare Sleeve = union { #for (K, 0, 3) Ball(-y * K * .066, <.08, .062, .08>) #end Of(Carrot) }
