// One thick plait over a shoulder.
#declare Hair = union { Cropped() SweptFringe() SideLocks(122) object { Plait(0, <-.1, -.4, -.07>, 7) scale 1.3 translate <.39, -.13, -.08> } }
