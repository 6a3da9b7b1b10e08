// Linking with the fake kit: shared packages, the shuffled outputs' channel orders, constants,
// the package's stored linked data, the linker callback and the failures that break materials.

#include "Runtime/Graphics/ProceduralMaterial/SubstanceLinker.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceRequest.h"
#include "Tests/Native/ProceduralMaterial/ProceduralTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
class SubstanceLinkerTest : public ProceduralTest
{
};

TEST_F(SubstanceLinkerTest, MaterialsOfOnePackageShareItsPushAndTheirLinkedData)
{
    // Makes the fake kit hand out new identifiers while linking, as seen below where input 2
    // becomes 102. Without it, a linker that ignored the callback could pass unnoticed.
    kit.renumberOnLink = true;
    SubstanceArchive* package = NewPackage({1, 2}, {10, 11});
    ProceduralMaterial* first = NewMaterial(package, {NewTexture(10)}, {MakeInput("a", 0, 1)});
    ProceduralMaterial* second = NewMaterial(package, {NewTexture(11)}, {MakeInput("b", 0, 2)});
    // Both materials go into one call, which is what lets them share a single push, a single link
    // and one linked data object.
    PackSubstances({first, second});
    EXPECT_EQ(1, kit.pushes);
    EXPECT_EQ(1, kit.links);
    ASSERT_TRUE(first->IsLinked());
    EXPECT_EQ(first->GetLinkedData(), second->GetLinkedData());
    // One reference for each material that uses the data.
    EXPECT_EQ(2, first->GetLinkedData()->refCount);
    // The push lasts only as long as the packing: the package is popped and the linker's context
    // and handles are given back even though the linked data lives on.
    EXPECT_FALSE(package->IsPushed());
    EXPECT_EQ(kit.linkerContextsCreated, kit.linkerContextsReleased);
    EXPECT_EQ(kit.linkerHandlesCreated, kit.linkerHandlesReleased);
    // The callback moved outputs and inputs to their linked identifiers.
    EXPECT_EQ(0x8000u, second->m_TexturePointers[0]->GetLinkedUID() & 0xF000u);
    EXPECT_EQ(102u, second->m_Inputs[0].linkedIdentifier);
    // The index is the input's place in the linked data, here the second of the package's inputs 1
    // and 2.
    EXPECT_EQ(1u, second->m_Inputs[0].internalIndex);

    // Giving up one reference takes the count from 2 to 1 and must leave the engine handle alone,
    // since the second material still uses it. The last release frees it.
    first->ReleaseLinkedData();
    EXPECT_EQ(1, second->GetLinkedData()->refCount);
    EXPECT_EQ(0, kit.engineHandlesReleased);
    second->ReleaseLinkedData();
    EXPECT_EQ(1, kit.engineHandlesReleased);
    // A later handle knows none of the values set on this one, so the release marks the inputs to
    // be sent again.
    EXPECT_NE(0u, second->m_Inputs[0].flags & kSubstanceInputSendToNewHandle);
}

TEST_F(SubstanceLinkerTest, OutputsAreShuffledByLightmapFormatInTheTexturesChannelOrder)
{
    SubstanceArchive* package = NewPackage({}, {10, 11, 12});
    ProceduralTexture* normal = NewTexture(10);
    normal->SetLightmapFormat(4);
    ProceduralTexture* plain = NewTexture(11, 0);
    ProceduralTexture* alpha = NewTexture(12);
    ProceduralTexture* withAlpha = NewTexture(13);
    // The fourth texture borrows its alpha from the sibling 12, so its own shuffle depends on an
    // output made for another texture.
    withAlpha->AlphaSource = 12;
    std::vector<SubstanceInput> inputs = {MakeInput("a", 0, 1)};
    // The input names just 12 as altered. That 13 changes with it has to be worked out while
    // packing.
    inputs[0].alteredTexturesUID = {12};
    ProceduralMaterial* material = NewMaterial(package, {normal, plain, alpha, withAlpha}, inputs);
    PackSubstances({material});
    // One shuffled output for each texture, in the order the material lists them, which is what
    // the indices into the list below rely on.
    ASSERT_EQ(4u, kit.shuffles.size());
    struct Channel
    {
        int channel;
        float low, high;
    };
    // Format 5 with lightmap format 4: A, R, G, B from 3, 0, 1, 2, green inverted.
    const SubstanceShuffleDesc& argb = kit.shuffles[0];
    // Each row is the source channel, then the levels for 0 and for 1. Low 1 and high 0 turn the
    // range around, so a green of 0.25 comes out as 0.75.
    const Channel expected[4] = {{3, 0.0f, 1.0f}, {0, 0.0f, 1.0f}, {1, 1.0f, 0.0f}, {2, 0.0f, 1.0f}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(expected[i].channel, argb.channels[i].sourceChannel) << i;
        EXPECT_EQ(expected[i].low, argb.channels[i].levelLow) << i;
        EXPECT_EQ(expected[i].high, argb.channels[i].levelHigh) << i;
        EXPECT_EQ(10u, argb.channels[i].sourceOutput);
    }
    // Levels have to be switched on as soon as one channel departs from the range 0 to 1, as green
    // does here.
    EXPECT_EQ(1, argb.useLevels);
    // Format 33: R, G, B, A from 0, 1, 2, 3 without levels.
    const SubstanceShuffleDesc& rgba = kit.shuffles[1];
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(i, rgba.channels[i].sourceChannel);
    EXPECT_EQ(0, rgba.useLevels);
    // The alpha of the fourth comes from the first channel of the sibling of type 12 (its shuffled
    // output, the third made), and the input changing that sibling changes the fourth too.
    const SubstanceShuffleDesc& borrowed = kit.shuffles[3];
    EXPECT_EQ(0, borrowed.channels[0].sourceChannel);
    // Shuffled outputs are numbered from 0x4000 in the order they are made, so the third is
    // 0x4002. The sibling must therefore be shuffled before the texture that borrows from it.
    EXPECT_EQ(0x4002u, borrowed.channels[0].sourceOutput);
    // The other channels still come from the texture's own output.
    EXPECT_EQ(13u, borrowed.channels[1].sourceOutput);
    EXPECT_EQ(1u, material->m_Inputs[0].alteredTexturesUID.count(13));
    // The flag follows the extended set: the borrower counts as changed by input, while the plain
    // texture, which no input alters, does not.
    EXPECT_NE(0u, withAlpha->m_TextureFlags & kProceduralTextureChangedByInput);
    EXPECT_EQ(0u, plain->m_TextureFlags & kProceduralTextureChangedByInput);
}

TEST_F(SubstanceLinkerTest, AConstantMissingFromTheLinkedDataIsAnErrorOnlyWithoutTheConstantFlag)
{
    SubstanceArchive* package = NewPackage({1, 2}, {10, 11});
    ProceduralMaterial* constant = NewMaterial(package, {NewTexture(10)}, {MakeInput("$outputsize", 8, 1), MakeInput("a", 0, 2)},
                                               kProceduralConstantSizeAndSeed);
    PackSubstances({constant});
    EXPECT_TRUE(constant->IsLinked());
    EXPECT_FALSE(constant->IsBroken());
    // All bits set means that the linked data has no such input. The size became a constant, so
    // "a", second in the package, moves up to index 0.
    EXPECT_EQ(0xFFFFFFFFu, constant->m_Inputs[0].internalIndex);
    EXPECT_EQ(0u, constant->m_Inputs[1].internalIndex);

    // Without the flag, an "$outputsize" the linked data lacks breaks the material.
    ProceduralMaterial* plain = NewMaterial(package, {NewTexture(11)}, {MakeInput("$outputsize", 8, 999), MakeInput("a", 0, 2)});
    LogCapture log;
    PackSubstances({plain});
    EXPECT_TRUE(plain->IsBroken());
    EXPECT_FALSE(plain->IsLinked());
    EXPECT_TRUE(log.Contains("Failed to pack substances (SubstanceInputDesc)"));
    EXPECT_EQ(kit.engineHandlesCreated, kit.engineHandlesReleased + 1); // the constant material's
}

TEST_F(SubstanceLinkerTest, ALoneMaterialKeepingItsLinkedDataLinksOnce)
{
    SubstanceArchive* package = NewPackage({1}, {10});
    ProceduralMaterial* material = NewMaterial(package, {NewTexture(10)}, {MakeInput("a", 0, 1)}, kProceduralKeepLinkedData);
    PackSubstances({material});
    EXPECT_TRUE(package->HasLinkedBinaryData());
    // The material points at the package's own bytes and not at a copy, so the package has to keep
    // them while the material is linked.
    EXPECT_EQ(material->GetLinkedData()->data, package->GetLinkedBinaryData());
    material->ReleaseLinkedData(); // the package keeps its data
    PackSubstances({material});
    // The second packing takes the stored data and skips the link, so the count stays at 1.
    EXPECT_EQ(1, kit.links);
    ASSERT_TRUE(material->IsLinked());
    EXPECT_EQ(material->GetLinkedData()->data, package->GetLinkedBinaryData());
    LogCapture log;
    // A material still points at the stored bytes, so a second save is refused with a message and
    // does not replace them.
    EXPECT_FALSE(package->SaveLinkedBinaryData("x", 1));
    EXPECT_TRUE(log.Contains("Trying to save linked substance data to a package that already has it"));
}

TEST_F(SubstanceLinkerTest, FailuresBreakTheMaterialsTheyConcern)
{
    struct Case
    {
        // The name of the kit call that is made to fail, with the message that this failure has to
        // log.
        const char* failing;
        const char* message;
    };
    for (const Case& test : {Case{"CreateLinkerContext", "Failed to initialize substance linker"},
                             Case{"PushAssemblyMemory", "Failed to pack substance (substanceLinkerHandlePushAssemblyMemory)"},
                             Case{"CreateShuffledOutput", "Failed to pack substance (ShuffleOutputs)"},
                             Case{"SelectOutputs", "Failed to pack substances (substanceLinkerHandleSelectOutputs)"},
                             Case{"Link", "Failed to pack substances (substanceLinkerHandleLink)"},
                             Case{"InitEngineHandle", "Failed to pack substances (substanceHandleInit)"}})
    {
        kit.failing = test.failing;
        // Each round gets a new package and material, because the material of the round before
        // stays broken.
        SubstanceArchive* package = NewPackage({1}, {10});
        ProceduralMaterial* material = NewMaterial(package, {NewTexture(10)}, {MakeInput("a", 0, 1)});
        LogCapture log;
        PackSubstances({material});
        EXPECT_TRUE(material->IsBroken()) << test.failing;
        EXPECT_FALSE(material->IsLinked()) << test.failing;
        EXPECT_TRUE(log.Contains(test.message)) << test.failing;
        EXPECT_FALSE(package->IsPushed()) << test.failing;
        // The counts run on over all the rounds, so a handle or context lost at one stage would
        // also show in the rounds after it.
        EXPECT_EQ(kit.linkerHandlesCreated, kit.linkerHandlesReleased) << test.failing;
        EXPECT_EQ(kit.linkerContextsCreated, kit.linkerContextsReleased) << test.failing;
        // A broken material is skipped by the next packing.
        const int pushes = kit.pushes;
        // The kit works again from here, so an unchanged number of pushes can come only from the
        // material being skipped as broken.
        kit.failing.clear();
        PackSubstances({material});
        EXPECT_EQ(pushes, kit.pushes) << test.failing;
    }
    // Without a kit the linker cannot start: the materials are broken, nothing else happens.
    ProceduralMaterial* material = NewMaterial(NewPackage({1}, {10}), {NewTexture(10)}, {MakeInput("a", 0, 1)});
    SetSubstanceKit(nullptr);
    LogCapture log;
    PackSubstances({material});
    // The kit is set through a free function and not owned by this test, so it is put back before
    // the test ends.
    SetSubstanceKit(&kit);
    EXPECT_TRUE(material->IsBroken());
    EXPECT_TRUE(log.Contains("Failed to initialize substance linker"));
}

TEST_F(SubstanceLinkerTest, InputsWithoutIdentifiersGetThemFromTheirPackage)
{
    kit.renumberOnLink = true;
    SubstanceArchive* package = NewPackage({5, 6}, {10});
    // The identifier 0 means not known yet. The index then tells which of the package's inputs is
    // meant: 0 is input 5 and 1 is input 6.
    SubstanceInput first = MakeInput("a", 0, 0);
    first.internalIndex = 0;
    SubstanceInput second = MakeInput("b", 0, 0);
    second.internalIndex = 1;
    ProceduralMaterial* material = NewMaterial(package, {NewTexture(10)}, {first, second});
    PackSubstances({material});
    ASSERT_TRUE(material->IsLinked());
    EXPECT_EQ(105u, material->m_Inputs[0].internalIdentifier);
    EXPECT_EQ(106u, material->m_Inputs[1].internalIdentifier);
    EXPECT_EQ(1u, material->m_Inputs[1].internalIndex);
    // One packing links twice here, where materials that know their identifiers need a single
    // link. The identifiers still come out renumbered once, 5 as 105.
    EXPECT_EQ(2, kit.links);
}
} // namespace
