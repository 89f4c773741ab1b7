// Seeds, and leaves for a collar.
#declare Top = union { object { Bodice(.47) Of(Cherry) } #for (K, 0, 7) object { Ball(0, <.04, .07, .016>) Pinned(.71, K * 45) Of(Grass) } #end object { Band(.48, .015) Of(Snow) } }
#declare Sleeve = object { Puff() Of(Cherry) }
#declare Hips = union { object { Skirt(.25, .31, 0) Dots(Cherry, Milk, 14, .055) } object { Frill(.25, .31, .022) Of(Snow) } }
