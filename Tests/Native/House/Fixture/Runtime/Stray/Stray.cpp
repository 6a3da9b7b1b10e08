// Defines StrayValue as the constant 3, with no include at all.
int StrayValue() { return 3; }
