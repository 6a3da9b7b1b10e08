/*
 * Declares HighValue and brings Runtime/Low/Low.h along to whoever includes it.
 */
#pragma once
#include "Runtime/Low/Low.h"
int HighValue();
