/*
 * Checks how a Program picks one of its variants from the global CurrentShaderKeywords, and what
 * it reports when the device refuses them. The tests build a program from a list of keyword sets,
 * set the global keywords and compare the position of the variant chosen. Programs are released by
 * hand at the end of their use, while the fixture resets the global keywords and the device flag
 * that tests change.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "External/vorsel/Library/Program.h"
#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/SubProgram.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Tests/Native/Shaders/ShaderTestSupport.h"

using namespace Vorsel;

namespace
{
class ProgramVariantTest : public ShaderSystemTest
{
protected:
    void SetUp() override
    {
        ShaderSystemTest::SetUp();
        CurrentShaderKeywords.Reset();
        // The registry hands out the indexes, so they are looked up by name and not written as
        // constants.
        lightmapOn = ShaderKeywords::LookupOrAdd("LIGHTMAP_ON");
        shadowsScreen = ShaderKeywords::LookupOrAdd("SHADOWS_SCREEN");
    }
    void TearDown() override
    {
        CurrentShaderKeywords.Reset();
        device.refuseGlslPrograms = false;
        ShaderSystemTest::TearDown();
    }

    static ShaderKeywordSet Keywords(std::initializer_list<int> indexes)
    {
        ShaderKeywordSet set;
        for (int index : indexes)
            set.Enable(index);
        return set;
    }
    // The error list is local and dropped; a refusal is observed through the program's usability
    // and variant count.
    SubProgram* NewVariant()
    {
        ShaderErrorList errors;
        return new SubProgram("!!GLES void main() {}", errors);
    }
    // A program with one variant per keyword set, in order.
    Program* NewProgram(std::initializer_list<ShaderKeywordSet> variants)
    {
        Program* program = new Program(int(variants.size()));
        for (const ShaderKeywordSet& keywords : variants)
            program->AddSubProgram(NewVariant(), keywords);
        return program;
    }
    // Turns the chosen pointer into its position in the list, so that equal-looking variants can
    // be told apart. The result is -1 if the choice is not among the program's variants.
    int Selected(Program& program)
    {
        SubProgram* chosen = program.SelectSubProgram();
        for (int i = 0; i < program.GetVariantCount(); ++i)
            if (program.GetVariant(i) == chosen)
                return i;
        return -1;
    }

    int lightmapOn = 0;
    int shadowsScreen = 0;
};

// A wanted keyword that is enabled adds 1 to a variant's score, and one that is not enabled takes
// off 16. With only lightmapOn set, the third variant gets 1 - 16 = -15 and loses to the second
// with 1.
TEST_F(ProgramVariantTest, TheBestScoringVariantWinsAndTiesGoToTheFirst)
{
    Program* program = NewProgram({Keywords({}), Keywords({lightmapOn}), Keywords({lightmapOn, shadowsScreen})});
    struct Case
    {
        ShaderKeywordSet enabled;
        int chosen;
    };
    const Case cases[] = {
        {Keywords({}), 0},
        {Keywords({lightmapOn}), 1},                // scores 0, 1, -15
        {Keywords({lightmapOn, shadowsScreen}), 2}, // scores 0, 1, 2
        {Keywords({shadowsScreen}), 0},             // scores 0, -16, -15
    };
    for (const Case& c : cases)
    {
        CurrentShaderKeywords = c.enabled;
        EXPECT_EQ(Selected(*program), c.chosen) << c.enabled.GetMask();
    }
    program->Release();

    // Without an empty variant the one needing the fewest keywords wins, the first on ties.
    Program* needy = NewProgram({Keywords({lightmapOn, shadowsScreen}), Keywords({shadowsScreen}), Keywords({lightmapOn})});
    CurrentShaderKeywords.Reset();
    // With nothing enabled the scores are -32, -16 and -16, and the earlier of the two equal ones
    // is kept.
    EXPECT_EQ(Selected(*needy), 1);
    needy->Release();
    Program* twins = NewProgram({Keywords({lightmapOn}), Keywords({lightmapOn})});
    CurrentShaderKeywords = Keywords({lightmapOn});
    EXPECT_EQ(Selected(*twins), 0);
    twins->Release();
}

// The choice is cached for a keyword set, so a changed set must be scored again even when no
// variant wants the new keyword. Turning lightmapOn off then drops the second variant from 1 to
// -16, and the empty one wins with 0.
TEST_F(ProgramVariantTest, AKeywordNoVariantUsesStillReselects)
{
    Program* program = NewProgram({Keywords({}), Keywords({lightmapOn})});
    CurrentShaderKeywords = Keywords({lightmapOn});
    EXPECT_EQ(Selected(*program), 1);
    // The cache answers the same set again.
    EXPECT_EQ(Selected(*program), 1);
    int unused = ShaderKeywords::LookupOrAdd("NOBODY_USES_ME");
    CurrentShaderKeywords.Enable(unused);
    EXPECT_EQ(Selected(*program), 1);
    CurrentShaderKeywords.Disable(lightmapOn);
    EXPECT_EQ(Selected(*program), 0);
    program->Release();
}

// A refused variant is not kept, so the count is 0 although two were added, and selection returns
// null. A null variant is accepted by AddSubProgram and leaves the program unusable in the same
// way.
TEST_F(ProgramVariantTest, UsabilityFollowsWhatTheDeviceAccepted)
{
    Program* accepted = NewProgram({Keywords({})});
    EXPECT_TRUE(accepted->IsUsable());
    accepted->Release();

    device.refuseGlslPrograms = true;
    Program* refused = NewProgram({Keywords({}), Keywords({lightmapOn})});
    EXPECT_FALSE(refused->IsUsable());
    EXPECT_EQ(refused->GetVariantCount(), 0);
    EXPECT_EQ(refused->SelectSubProgram(), nullptr);
    refused->Release();

    // Texts the renderer cannot use make no variant at all.
    Program* empty = new Program(2);
    empty->AddSubProgram(nullptr, Keywords({}));
    EXPECT_FALSE(empty->IsUsable());
    EXPECT_EQ(empty->SelectSubProgram(), nullptr);
    empty->Release();
}

TEST_F(ProgramVariantTest, ShadowKeywordsAndChannelMasks)
{
    Program* plain = NewProgram({Keywords({lightmapOn})});
    EXPECT_FALSE(plain->ComputeUsesShadowKeywords());
    plain->Release();
    Program* shadowed = NewProgram({Keywords({}), Keywords({ShaderKeywords::LookupOrAdd("SHADOWS_CUBE")})});
    shadowed->GetVariant(0)->GetChannels().Bind(0, 1);
    shadowed->GetVariant(1)->GetChannels().Bind(1, 3);
    // The mask joins the sources of both variants: 0 and 1 give 0x3. Their targets, 1 and 3, would
    // have given 0xA.
    EXPECT_EQ(shadowed->ChannelMask(), 0x3u);
    EXPECT_TRUE(shadowed->UsesShadowKeywords());
    // Cleared so that the count covers the release alone: dropping the program disposes of both
    // its variants.
    device.ClearCalls();
    shadowed->Release();
    EXPECT_EQ(device.CountOf("DisposeSubProgram"), 2);
}
} // namespace
