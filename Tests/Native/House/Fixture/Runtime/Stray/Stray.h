/*
 * Declares StrayValue, which takes no arguments and returns an int.
 */
#pragma once
int StrayValue();
