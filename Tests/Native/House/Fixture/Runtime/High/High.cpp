// Defines HighValue as the constant 2, one term of LowValue's sum.
int HighValue() { return 2; }
