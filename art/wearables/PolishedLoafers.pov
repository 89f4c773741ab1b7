// Black with a buckle.
#declare Shoe = union { object { Upper() Of(Coal) finish { Glossy } } object { Sole(.022) Of(Tan) } object { Block(0, <.028, .012, .008>, .007) OnToe() Of(Gold) } transform OnFoot }
