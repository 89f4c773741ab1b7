// Bubble Bath
object { Bowl(<0, .68, 0>, <.95, .6, .48>) Snow() Gloss() }
object { Egg(<0, .55, 0>, <.82, .03, .4>) Sky() Gloss() }
object { Legs(.48, .2, .3, .08) Gold() }
object { Bush(<.42, .64, .05>, .22) Snow() }
object { Bush(<.15, .6, .15>, .15) Ice() }
object { Ball(<.5, 1, .05>, .07) Ice() }
object { Ball(<.33, 1.14, 0>, .05) Ice() }
object { Bend(<-.88, .68, 0>, <-.84, 1.12, 0>, <-.62, 1, 0>, .035, .035) Gold() }
object { Egg(<-.25, .63, -.05>, <.13, .09, .1>) Butter() }
object { Ball(<-.19, .76, -.07>, .075) Butter() }
object { Egg(<-.12, .75, -.11>, <.05, .02, .04>) Amber() }
object { Ball(<-.18, .79, -.135>, .014) Ink() }
