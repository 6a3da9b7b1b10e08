// The name conversion registry: duplicates, per-class rename sets and the registered tables.
#include <gtest/gtest.h>

#include <string>

#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Creates the global registry for one test and destroys it at the end of the scope, also when an
// ASSERT returns early, so rules do not leak into the next test.
struct Registry
{
    Registry() { CreateTransferNameConversions(); }
    ~Registry() { DestroyTransferNameConversions(); }
};
}

TEST(TransferNameConversions, RuleDuplicatesAndPerClassSets)
{
    Registry registry;
    AddFieldRenameRule("Animation", "m_Old", "m_New");
    AddFieldRenameRule("Animation", "m_Old", "m_New");
    ASSERT_NE(nullptr, GetAllowedOldFieldNames("Animation", "m_New"));
    // The rule was added twice, yet the set of old names holds it once.
    EXPECT_EQ(1u, GetAllowedOldFieldNames("Animation", "m_New")->size());

    AddTypeRenameRule("Stored", "Current");
    AddTypeRenameRule("Stored", "Current");
    auto range = GetAllowedTypeConversions("Stored");
    // Type rules are kept as separate entries, so the same pair added twice is found twice, unlike
    // the field rules above.
    EXPECT_EQ(2, std::distance(range.first, range.second));

    // Keys compare by contents, not by pointer.
    std::string className = "Animation";
    // Both arguments are fresh strings at other addresses than the literals used to add the rule.
    EXPECT_NE(nullptr, GetAllowedOldFieldNames(className.c_str(), std::string("m_New").c_str()));
    EXPECT_EQ(nullptr, GetAllowedOldFieldNames("Camera", "m_New"));
}

TEST(TransferNameConversions, RegisteredTables)
{
    Registry registry;
    RegisterSerializedTypeNameConversions();
    for (const char* name : { "SkinnedMeshRenderer", "MeshFilter", "Camera", "PlayerSettings", "Transform" })
        RegisterClassFieldRenameRules(name);

    EXPECT_EQ(29u, GetTransferNameConversions()->m_TypeConversions.size()); // 28 of the persistent manager, 1 of the mesh filter
    auto fileTexture = GetAllowedTypeConversions("PPtr<FileTexture>");
    ASSERT_EQ(2, std::distance(fileTexture.first, fileTexture.second));
    // Two targets for one stored type come back in a fixed order: Texture2D first, then Texture.
    EXPECT_STREQ("PPtr<Texture2D>", fileTexture.first->second);
    EXPECT_STREQ("PPtr<Texture>", std::next(fileTexture.first)->second);
    auto lodMesh = GetAllowedTypeConversions("PPtr<LodMesh>");
    ASSERT_EQ(1, std::distance(lodMesh.first, lodMesh.second));
    EXPECT_STREQ("PPtr<Mesh>", lodMesh.first->second);

    // The same old name for the same current name in two classes: separate sets.
    const auto* skinned = GetAllowedOldFieldNames("SkinnedMeshRenderer", "m_Mesh");
    const auto* filter = GetAllowedOldFieldNames("MeshFilter", "m_Mesh");
    ASSERT_NE(nullptr, skinned);
    ASSERT_NE(nullptr, filter);
    // Different pointers show that the class name is part of the key; a shared set would mix the
    // old names of both classes.
    EXPECT_NE(skinned, filter);
    EXPECT_EQ(1u, skinned->count("m_LodMesh"));
    EXPECT_EQ(1u, GetAllowedOldFieldNames("Camera", "orthographic")->count("is ortho graphic"));
    EXPECT_EQ(1u, GetAllowedOldFieldNames("PlayerSettings", "defaultScreenHeightWeb")->count("defaultWebScreenHeight"));
    EXPECT_EQ(6u, GetTransferNameConversions()->m_FieldRenames.size());
}

TEST(TransferNameConversions, RulesWithoutRegistryAreRefused)
{
    LogCapture log;
    AddTypeRenameRule("a", "b");
    AddFieldRenameRule("c", "d", "e");
    // One report for each refused rule, and the calls must not create a registry on their own.
    EXPECT_EQ(2u, log.Count());
    EXPECT_EQ(nullptr, GetTransferNameConversions());
}
