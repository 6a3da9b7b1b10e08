// "_Wind" is interned before main as an ordinary name, and interning it again gives the same id.
// Its own suite: the property-name fixture frees every interned name.
#include <gtest/gtest.h>

#include "Runtime/Shaders/FastPropertyName.h"

TEST(WindPropertyName, IsInternedAtStartAsAnOrdinaryName)
{
    ASSERT_TRUE(kWindPropertyName.IsValid());
    EXPECT_FALSE(kWindPropertyName.IsBuiltin());
    EXPECT_STREQ("_Wind", kWindPropertyName.GetName());
    EXPECT_EQ(FastPropertyName("_Wind"), kWindPropertyName);
}
