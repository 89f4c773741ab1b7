// Pile of Books
union {
  #for (I, 0, 3)
    object { Tome(<0, I * .105, 0>, .56 - I * .05, .105, mod(I * 37, 50) - 25) Assorted(I * 5 + 3) }
  #end
  object { Ball(<0, .51, 0>, .095) Cherry() Gloss() }
  object { Petal(<0, .59, 0>, .12, .07, 50, 60) Leaf() }
  scale 1.2
}
