/*
 * Declares HelperValue, the term that LowValue adds to HighValue.
 */
#pragma once
int HelperValue();
