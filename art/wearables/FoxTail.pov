// Bushy, with a white tip.
#declare Pack = object { Tail(<0, .42, .14>, <-.1, .25, .42>, <-.36, .4, .42>, <-.36, .78, .36>, .125) Above(.6, Snow, Carrot) }
