// Shell Garland
object { Bend(<-.9, .84, -.06>, <0, .9, -.06>, <.9, .82, -.06>, .055, .04) Sand() }
#for (I, -2, 2)
  object { Capsule(<I * .36, .86, -.06>, <I * .36, .55 - mod(I + 2, 2) * .2, -.06>, .009) Cream() }
  object { Ball(<I * .36, .7, -.06>, .035) Teal() }
#end
#for (I, -1, 1)
  object { Shell(<I * .72, .3, -.07>, .27) Assorted(I * 5 + 6) }
#end
#for (Side, -1, 1, 2)
  object { Star(<Side * .36, .24, -.07>, .15) Coral() }
#end
