// Toadstool Seat
object { Toadstool(<0, 0, 0>, .68) Cherry() scale <1, .74, 1> }
object { Whorl(<-.2, 0, -.2>, 4, .2, .07, 35) Lime() }
