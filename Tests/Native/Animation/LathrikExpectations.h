#pragma once
// Test support: GoogleTest expectations on Lathrik values.

#include <string>

#include "Runtime/Animation/Lathrik/CoreTypes.h"

namespace lathrik_test
{
// Expects each lane of actual within tolerance of expected.
void ExpectFloat4(const lathrik::float4& expected, const lathrik::float4& actual, const std::string& what, float tolerance = 1e-5f);
}
