// Two plaits over the shoulders.
#declare Hair = union { Cropped() PartedFringe() SideLocks(112) #for (Side, -1, 1, 2) Plait(<Side * .41, -.14, -.1>, <Side * .33, -.6, -.13>, 7) #end }
