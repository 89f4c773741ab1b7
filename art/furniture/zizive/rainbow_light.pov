// Rainbow Light
intersection {
  union {
    #for (I, 0, 3)
      object { Hoop(<0, .25, -.06>, .64 - I * .12, .065) Assorted(floor(I * 1.4)) Glow(.3) }
    #end
  }
  Block(<0, .25, 0>, <2, 1, 1>, .01)
}
#for (Side, -1, 1, 2)
  #for (I, -1, 1)
    object { Ball(<Side * .48 + I * .18, .24 + (1 - abs(I)) * .04, -.1>, .17 - abs(I) * .04) Snow() Glow(.15) }
  #end
#end
