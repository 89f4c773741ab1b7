// A wide brim and a red ribbon.
#declare Hat = union { union { Dome(.37) Brim(.72, .04) Of(Straw) } object { Ribbon(.09) Of(Cherry) } object { Bloom(.1, Snow, Lemon) translate <0, .09, -.53> rotate y * 50 } transform Worn }
