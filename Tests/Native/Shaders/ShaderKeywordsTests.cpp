/*
 * Checks how keyword names become bit indexes. Built-in names take 0 to 18, later names take the
 * next free index in order of first lookup, and a name that finds no room gets 64, which a keyword
 * set ignores. The table is static state shared by the tests, so the fixture clears it on both
 * sides of a test, and the expected numbers depend on the order of lookups inside that test.
 */
#include <gtest/gtest.h>

#include <string>

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Each test starts from a table that does not exist yet.
class ShaderKeywordsTest : public ::testing::Test
{
protected:
    void SetUp() override { ShaderKeywords::Cleanup(); }
    void TearDown() override { ShaderKeywords::Cleanup(); }
};

TEST_F(ShaderKeywordsTest, TheFirstLookupCreatesTheBuiltinsWhateverTheNameAsked)
{
    // Asking first for a name that is not built in shows that the built-ins go in ahead of it: it
    // gets 19, not 0.
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("MY_KEYWORD"), 19);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("SHADOWS_SCREEN"), 7);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("HDR_LIGHT_PREPASS_ON"), 18);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("SPOT"), 0);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("MY_KEYWORD"), 19);
    // Letter case matters.
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("lightmap_on"), 20);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("LIGHTMAP_ON"), 13);
}

TEST_F(ShaderKeywordsTest, ASixtyFifthNameGetsNoBitAndIsLoggedOnce)
{
    // Fills the table from the first free index up to 63. ASSERT stops at the first mismatch,
    // because the checks below need a table that is exactly full.
    for (int index = ShaderKeywords::kBuiltinKeywordCount; index < 64; ++index)
        ASSERT_EQ(ShaderKeywords::LookupOrAdd(("K" + std::to_string(index)).c_str()), index);
    LogCapture log;
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("ONE_TOO_MANY"), 64);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("ONE_TOO_MANY"), 64);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("TWO_TOO_MANY"), 64);
    // Three refused lookups of two names leave one message, and it carries the name refused first.
    ASSERT_EQ(log.Count(), 1u);
    EXPECT_NE(log.Messages()[0].find("ONE_TOO_MANY"), std::string::npos);
    // The names already in the table keep their indexes.
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("K63"), 63);

    ShaderKeywordSet set;
    // 64 is what a refused lookup returns, so it can reach a set. Shifting a 64-bit value by 64 is
    // undefined in C++, hence the index must be dropped, leaving bits 63 and 0.
    set.Enable(64);
    set.Enable(63);
    set.Enable(0);
    EXPECT_EQ(set.GetMask(), (1ull << 63) | 1ull);
    EXPECT_FALSE(set.IsEnabled(64));
}

TEST_F(ShaderKeywordsTest, ACleanupRebuildKeepsTheBuiltinIndexes)
{
    ShaderKeywords::LookupOrAdd("FIRST");
    ShaderKeywords::LookupOrAdd("SECOND");
    ShaderKeywords::Cleanup();
    // SECOND now takes the 19 that FIRST had before the clean-up, so an index must not be kept
    // across Cleanup.
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("SECOND"), 19);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("SHADOWS_SCREEN"), 7);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("FIRST"), 20);
}

TEST_F(ShaderKeywordsTest, TheEngineStartsTheShaderSystemWithItsOwnKeywordsInterned)
{
    GetSubsystemHooks().InitializeShaderGlobals();
    ASSERT_NE(GlobalPropertySheet(), nullptr);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("ENABLE_LOD_FADE"), 19);
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("FROM_A_SHADER"), 20);
    // A second start changes nothing.
    Vorsel::PropertySheet* sheet = GlobalPropertySheet();
    VorselInitialize();
    EXPECT_EQ(GlobalPropertySheet(), sheet);
    EXPECT_STREQ(gWindPropertyName.GetName(), "_Wind");
    EXPECT_EQ(FastPropertyName("_Wind"), gWindPropertyName);
    GetSubsystemHooks().CleanupShaderGlobals();
    EXPECT_EQ(GlobalPropertySheet(), nullptr);
    // The clean-up emptied the table too: the name that had 20 behind ENABLE_LOD_FADE is now the
    // first after the built-ins.
    EXPECT_EQ(ShaderKeywords::LookupOrAdd("FROM_A_SHADER"), 19);
    // The next start interns the wind property's name again.
    GetSubsystemHooks().InitializeShaderGlobals();
    EXPECT_STREQ(gWindPropertyName.GetName(), "_Wind");
    GetSubsystemHooks().CleanupShaderGlobals();
}

TEST_F(ShaderKeywordsTest, SetOperationsWorkOnBothWords)
{
    ShaderKeywordSet a, b;
    a.Enable(3);
    a.Enable(40);
    // Bits 3 and 31 lie in the lower 32 bits and bit 40 in the upper ones, so the union has to
    // combine both halves.
    b.Enable(40);
    b.Enable(31);
    EXPECT_EQ((a | b).GetMask(), (1ull << 3) | (1ull << 31) | (1ull << 40));
    EXPECT_NE(a, b);
    b.Disable(31);
    b.Enable(3);
    EXPECT_EQ(a, b);
    a.Disable(40);
    EXPECT_FALSE(a.IsEnabled(40));
    EXPECT_TRUE(a.IsEnabled(3));
}
} // namespace
