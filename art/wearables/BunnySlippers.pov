// Slippers with ears.
#declare Shoe = union {
  Ball(<0, .06, -.04>, <.084, .068, .122>)
  #for (Side, -1, 1, 2) Ball(<Side * .034, .15, -.095>, <.021, .052, .016>) sphere { <Side * .034, .09, -.139>, .01 Of(Coal) } #end
  sphere { <0, .068, -.16>, .013 Of(Pink) }
  Of(Snow) transform OnFoot
}
