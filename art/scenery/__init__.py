"""The layouts of the zones, and the means to write and to look at them."""
