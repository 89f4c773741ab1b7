// Short hair with a cowlick.
#declare Hair = union { Cropped() SweptFringe() SideLocks(108) }
#declare Updo = union { Tail(<0, .4, .05>, <0, .55, .05>, <.06, .62, 0>, <.17, .58, 0>, .045) Tail(<0, .4, .05>, <0, .5, .05>, <-.05, .56, .05>, <-.12, .54, .05>, .035) }
