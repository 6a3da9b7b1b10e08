/*
 * Checks the mapping between built-in shader parameter names and numeric indices, and two objects
 * whose entries are addressed by such indices. Lookup functions turn a name into an index and
 * report whether it was found; name functions go back from index to name. Several names can share
 * an index, so going from a name to its index and back may give different text, while going from
 * an index to its name and back must give the same index.
 */
#include <gtest/gtest.h>

#include <string>

#include "Runtime/GfxDevice/BuiltinShaderParams.h"

namespace
{
typedef bool (*Lookup)(const char*, int&);
typedef const char* (*NameAt)(int);

struct Kind
{
    const char* label;
    Lookup lookup;
    NameAt name;
    int count;
};

// The instance vector has no row here because the table needs a name function and a count; its
// lookup is covered by the alias and miss tests below.
const Kind kKinds[] = {
    {"vector", LookupBuiltinVectorParam, BuiltinVectorName, kBuiltinVectorCount},
    {"matrix", LookupBuiltinMatrixParam, BuiltinMatrixName, kBuiltinMatrixCount},
    {"texture", LookupBuiltinTextureParam, BuiltinTextureName, kBuiltinTexEnvCount},
    {"object matrix", LookupBuiltinObjectMatrixParam, BuiltinObjectMatrixName, kBuiltinObjectMatrixCount},
};
} // namespace

TEST(BuiltinShaderParamsTest, EveryNameRoundTripsThroughItsIndex)
{
    for (const Kind& kind : kKinds)
    {
        for (int index = 0; index < kind.count; ++index)
        {
            const char* name = kind.name(index);
            ASSERT_NE(name, nullptr) << kind.label << " " << index;
            // Starts at -1, so a lookup that returns true without storing an index fails even for
            // index 0.
            int found = -1;
            EXPECT_TRUE(kind.lookup(name, found)) << name;
            EXPECT_EQ(found, index) << name;
        }
        // The count is one past the last valid index and must give null.
        EXPECT_EQ(kind.name(kind.count), nullptr) << kind.label;
    }
    // The loop would still pass if two entries swapped places, since both directions would move
    // together; these literal numbers pin the positions.
    EXPECT_STREQ(BuiltinVectorName(117), "_glesFogParams");
    EXPECT_STREQ(BuiltinVectorName(85), "white_TexelSize");
    EXPECT_STREQ(BuiltinMatrixName(14), "_LightMatrix0");
}

TEST(BuiltinShaderParamsTest, AliasesResolveToTheirTargetsAndAreNeverNamed)
{
    struct Case
    {
        Lookup lookup;
        const char* name;
        int index;
    };
    // The shadow matrix names without a digit and the one ending in 0 share index 5, and the one
    // ending in 3 is 5 + 3 = 8. The spellings gray and grey are separate entries, 3 and 4, not
    // aliases of each other.
    const Case cases[] = {
        {LookupBuiltinVectorParam, "glstate_light2_position", 10},
        {LookupBuiltinVectorParam, "tarnu_LightPosition2", 10},
        {LookupBuiltinVectorParam, "glstate_light0_diffuse", 0},
        {LookupBuiltinVectorParam, "glstate_light3_attenuation", 27},
        {LookupBuiltinMatrixParam, "tarnu_World2Shadow", 5},
        {LookupBuiltinMatrixParam, "_World2Shadow", 5},
        {LookupBuiltinMatrixParam, "tarnu_World2Shadow0", 5},
        {LookupBuiltinMatrixParam, "tarnu_World2Shadow3", 8},
        {LookupBuiltinTextureParam, "gray", 3},
        {LookupBuiltinTextureParam, "grey", 4},
        {LookupBuiltinTextureParam, "grayscaleRamp", 5},
        {LookupBuiltinTextureParam, "greyscaleRamp", 6},
        {LookupBuiltinInstanceVectorParam, "tarnu_Scale", 0},
    };
    for (const Case& c : cases)
    {
        int index = -1;
        EXPECT_TRUE(c.lookup(c.name, index)) << c.name;
        EXPECT_EQ(index, c.index) << c.name;
    }
    // Two names above reach index 10, but the way back reports just this one.
    EXPECT_STREQ(BuiltinVectorName(10), "tarnu_LightPosition2");
    EXPECT_STREQ(BuiltinMatrixName(5), "_World2Shadow");
}

TEST(BuiltinShaderParamsTest, NamesOutsideTheirKindCaseVariantsAndEmptyMiss)
{
    struct Case
    {
        Lookup lookup;
        const char* name;
    };
    // Lookups keep their kinds apart and match upper and lower case exactly; an empty or null name
    // is an ordinary miss.
    const Case cases[] = {
        {LookupBuiltinVectorParam, "tarnu_Scale"}, // only the instance lookup knows it
        {LookupBuiltinMatrixParam, "tarnu_Scale"},
        {LookupBuiltinTextureParam, "tarnu_Scale"},
        {LookupBuiltinVectorParam, "glstate_matrix_mvp"}, // a per-object matrix is no vector
        {LookupBuiltinMatrixParam, "glstate_matrix_mvp"},
        {LookupBuiltinTextureParam, "White"},
        {LookupBuiltinVectorParam, "tarnu_lightcolor0"},
        {LookupBuiltinMatrixParam, "TARNU_MATRIXV"},
        {LookupBuiltinVectorParam, ""},
        {LookupBuiltinMatrixParam, ""},
        {LookupBuiltinTextureParam, ""},
        {LookupBuiltinObjectMatrixParam, ""},
        {LookupBuiltinInstanceVectorParam, ""},
        {LookupBuiltinVectorParam, nullptr},
    };
    for (const Case& c : cases)
    {
        // An arbitrary marker: a miss must leave the caller's variable untouched.
        int index = 1234;
        EXPECT_FALSE(c.lookup(c.name, index)) << (c.name ? c.name : "(null)");
        EXPECT_EQ(index, 1234);
    }
}

TEST(BuiltinShaderParamsTest, LookupsWorkAcrossDestroyAndRebuild)
{
    BuiltinShaderParamNames::Build();
    BuiltinShaderParamNames::Destroy();
    int index = -1;
    // No Build call comes between Destroy and this lookup, so the lookup itself has to cope with
    // names that were torn down.
    EXPECT_TRUE(LookupBuiltinTextureParam("bump", index));
    EXPECT_EQ(index, 7);
    BuiltinShaderParamNames::Destroy();
}

TEST(BuiltinShaderParamsTest, ValueBlockStartsZeroWithTheFirstFourLightsOnX)
{
    BuiltinShaderParamValues values;
    for (int index = 0; index < kBuiltinVectorCount; ++index)
    {
        // The four positions are expected at consecutive indices, so the first through first + 3
        // hold (1, 0, 0, 0) and the other vectors hold zero.
        bool firstLights = index >= kShaderVecLightPosition0 && index < kShaderVecLightPosition0 + 4;
        EXPECT_EQ(values.GetVectorParam(index), Vector4f(firstLights ? 1.0f : 0.0f, 0, 0, 0)) << index;
    }
    for (int index = 0; index < kBuiltinMatrixCount; ++index)
        for (float element : values.GetMatrixParam(index).m_Data)
            EXPECT_EQ(element, 0.0f) << index;
    for (int index = 0; index < kBuiltinTexEnvCount; ++index)
        EXPECT_FALSE(values.GetTexEnvParam(index).GetTextureId().IsValid());
    EXPECT_EQ(values.GetInstanceVectorParam(), Vector4f());
}

TEST(BuiltinShaderParamsTest, LocationRecordsTakeOnlyTheirOwnNames)
{
    BuiltinShaderParamIndices indices;
    EXPECT_TRUE(indices.TrySetMatrix("_World2Object", 7, 4, 4));
    EXPECT_EQ(indices.mat[kShaderObjMatWorldToObject].gpuIndex, 7);
    EXPECT_EQ(indices.mat[kShaderObjMatWorldToObject].rows, 4);
    EXPECT_EQ(indices.mat[kShaderObjMatWorldToObject].cols, 4);
    // Both names are refused here: a record is filled just for a per-object matrix name.
    EXPECT_FALSE(indices.TrySetMatrix("tarnu_MatrixV", 9, 4, 4));
    EXPECT_FALSE(indices.TrySetMatrix("tarnu_Scale", 9, 4, 4));
    // No accepted call named this matrix, so its location still has the unset value -1.
    EXPECT_EQ(indices.mat[kShaderObjMatMVP].gpuIndex, -1);

    EXPECT_FALSE(indices.TrySetInstanceVector("glstate_matrix_mvp", 3, 4));
    EXPECT_EQ(indices.vecIndex, -1);
    EXPECT_TRUE(indices.TrySetInstanceVector("tarnu_Scale", 3, 4));
    EXPECT_EQ(indices.vecIndex, 3);
    EXPECT_EQ(indices.vecSize, 4);
}
