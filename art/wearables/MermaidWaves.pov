// Long rolling waves.
#declare Hair = union { Curtain(80, 186, .02, .06, .55) SweptFringe() #for (Side, -1, 1, 2) Tress(Side * 70, 20, Side * 64, 165, .08, .08, .05, .7) #end }
