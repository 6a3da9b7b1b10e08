/*
 * Defines LowValue as the sum of two functions declared elsewhere.
 */
#include "Runtime/Low/Low.h"

#include "Runtime/High/High.h"
#include "Tests/Helper.h"

// HighValue gives 2, so the result is HelperValue() + 2.
int LowValue() { return HighValue() + HelperValue(); }
