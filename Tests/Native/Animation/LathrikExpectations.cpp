/*
 * Compares two float4 values with one non-fatal expectation per lane, so a single call can report
 * several wrong lanes, each labelled with the caller's text.
 */
#include "LathrikExpectations.h"

#include <gtest/gtest.h>

namespace lathrik_test
{
void ExpectFloat4(const lathrik::float4& expected, const lathrik::float4& actual, const std::string& what, float tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance) << what;
    EXPECT_NEAR(expected.y, actual.y, tolerance) << what;
    EXPECT_NEAR(expected.z, actual.z, tolerance) << what;
    EXPECT_NEAR(expected.w, actual.w, tolerance) << what;
}
}
