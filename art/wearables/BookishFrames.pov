// Bold square frames.
#declare Frame = difference { Block(0, <.125, .105, .05>, .049) object { Block(0, <.102, .082, .3>, .035) } scale <1, 1, .25> }
#declare Glasses = object { Spectacles(Frame) Of(Bark) }
