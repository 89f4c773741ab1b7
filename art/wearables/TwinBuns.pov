// Two round buns and loose side locks.
#declare Hair = union { Cropped() WispyFringe() SideLocks(138) }
#declare Updo = union { #for (Side, -1, 1, 2) object { Bun(.17) Planted(Side * 95, 46, .12) } #end }
