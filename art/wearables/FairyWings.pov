// Two pairs of pastel wings.
#declare Pack = union {
  #for (Side, -1, 1, 2) union {
    object { Ball(x * .25, <.26, .125, .015>) rotate z * 24 pigment { onion pigment_map { [.1 Snow] [.5 Violet] } } }
    object { Ball(x * .19, <.19, .09, .015>) rotate -z * 28 pigment { onion pigment_map { [.1 Snow] [.38 Azure] } } }
    rotate -y * 14 scale <Side, 1, 1> translate <0, .6, .2>
  } #end
}
