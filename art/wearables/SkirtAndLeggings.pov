// A short skirt over striped leggings.
#declare Hips = object { Skirt(.31, .26, 0) Of(Navy) }
#declare Leg = union { object { LegTube(0, .9, .081, .066) Of(Lemon) } #for (K, 0, 2) object { LegRing(.45 + K * .18, .066 - K * .003, .011) Of(Carrot) } #end }
