// A dark knit with a pendant.
#declare Top = union { Bodice(.43) Neckband(.04) Band(.43, .014) object { Star(.04) Pinned(.63, 0) Of(Gold) } Of(Coal) }
#declare Sleeve = union { Tube(1, -.002) Cuff(1) Of(Coal) }
