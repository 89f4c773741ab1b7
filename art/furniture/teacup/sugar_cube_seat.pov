// Sugar Cube Pouf
object { Block(<0, 0, 0>, <.72, .52, .72>, .09) Snow() }
object { Block(<0, 0, 0>, <.14, .53, .735>, .01) Sky() }
object { Block(<0, 0, 0>, <.735, .531, .14>, .01) Sky() }
object { Bow(<0, .32, -.39>, .2) Sky() }
