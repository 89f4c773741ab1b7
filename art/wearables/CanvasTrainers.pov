// Red canvas with white toes.
#declare Shoe = union { object { Sock(.82) Of(Snow) } union { object { Upper() Patch(plane { z, -.105 }, Snow, Cherry) } object { Sole(.032) Of(Snow) } transform OnFoot } }
