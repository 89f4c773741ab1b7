// A long-sleeved sailor's jersey.
#declare Top = union { object { Bodice(.43) Stripes(Snow, Navy, .075) } object { Neckband(.022) Of(Navy) } }
#declare Sleeve = union { object { Tube(1, 0) Stripes(Snow, Navy, .075) } object { Cuff(1) Of(Navy) } }
