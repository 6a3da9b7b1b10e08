// The stored form of procedural materials and textures: byte layout, what a read adjusts, the type
// tree, and truncated or corrupted data refused cleanly.

#include <cstring>
#include <iterator>
#include <string>

#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tests/Native/ProceduralMaterial/ProceduralTestSupport.h"
#include "Tests/Native/Support/SerializedBytes.h"

namespace
{
// Round-trips materials and textures through byte buffers and checks both ends of the trip. The
// write tests set fields directly on an object, store it with WriteObjectBytes, and then either
// compare words at computed offsets or load the bytes into a second object with ReadObjectBytes.
// The type tree test stores nothing and compares the names and types that BuildObjectTypeTree
// reports. Materials here are never awakened, so their fields hold just what the test or the read
// put there.
class ProceduralFormatTest : public ProceduralTest
{
protected:
    // Registration comes before Track, which records the instance ID. PostLoadAwake is left out on
    // purpose: no references are resolved and no generation is queued, so a material without
    // package or textures can be stored as it stands.
    ProceduralMaterial* NewBareMaterial()
    {
        ProceduralMaterial* material =
            static_cast<ProceduralMaterial*>(ProduceObjectHelper<ProceduralMaterial>(kMemBaseObject, CreationModeDefault));
        RegisterObjectWithNewInstanceID(material);
        material->ResetToDefaults();
        return Track(material);
    }
    // Copies through memcpy because the offset need not be aligned for an int32_t. The caller must
    // keep offset + 4 within the buffer; there is no bounds check here.
    static int32_t WordAt(const dynamic_array<uint8_t>& bytes, size_t offset)
    {
        int32_t word = 0;
        std::memcpy(&word, bytes.data() + offset, 4);
        return word;
    }
    // Lists direct children only, as "name:type", so one comparison covers order, name and type
    // together.
    static std::vector<std::string> ChildNames(const TypeTree& tree)
    {
        std::vector<std::string> names;
        for (const TypeTree& child : tree.m_Children)
            names.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
        return names;
    }
};

TEST_F(ProceduralFormatTest, InputsAreWrittenAfterThePackageAsCountedRecords)
{
    ProceduralMaterial* empty = NewBareMaterial();
    dynamic_array<uint8_t> bare = WriteObjectBytes(*empty);
    // Guards the subtraction below: with fewer than 24 bytes the unsigned result would wrap to a
    // huge offset.
    ASSERT_GE(bare.size(), 24u);
    // An empty input list is one SInt32 0, then the update rate and the 16 hash bytes.
    const size_t inputsAt = bare.size() - 24;
    EXPECT_EQ(0, WordAt(bare, inputsAt));
    // 42 is the update rate that ResetToDefaults leaves, not a value this test sets.
    EXPECT_EQ(42, WordAt(bare, inputsAt + 4));

    ProceduralMaterial* material = NewBareMaterial();
    material->m_Inputs.push_back(MakeInput("abc", 0, 7));
    dynamic_array<uint8_t> bytes = WriteObjectBytes(*material);
    // The offset taken from the bare material still fits, since the two materials differ only from
    // the input list onwards.
    EXPECT_EQ(1, WordAt(bytes, inputsAt));
    EXPECT_EQ(3, WordAt(bytes, inputsAt + 4));
    // The length 3 sits at +4 and the characters at +8 to +10. Comparing four bytes also proves
    // that the pad at +11 is zero, which puts the next field at +12.
    EXPECT_EQ(0, std::memcmp(bytes.data() + inputsAt + 8, "abc\0", 4)); // three bytes and one pad
    EXPECT_EQ(0, WordAt(bytes, inputsAt + 12)); // the empty label follows at once
}

TEST_F(ProceduralFormatTest, ReadingAdjustsFlagsAndKeepsEveryField)
{
    ProceduralMaterial* source = NewBareMaterial();
    source->m_Width = 10;
    source->m_Height = 11;
    source->m_Flags = 0x1 | kProceduralAnimated;
    source->m_LoadingBehavior = 2;
    source->m_AnimationUpdateRate = 7;
    // The last byte of the hash, so a read that stops short of the end of the object shows up.
    source->m_Hash.bytes[15] = 0xAB;
    SubstanceInput input = MakeInput("$time", 0, 9);
    input.label = "Time";
    input.flags = 0x6;
    input.value.scalar[0] = 2.5f;
    // Given out of order; the set holds them sorted, and the read below must yield the same three
    // values.
    input.alteredTexturesUID = {30, 10, 20};
    input.enumValues = {SubstanceEnumItem{1, "one"}, SubstanceEnumItem{3, "three"}};
    source->m_Inputs = {input};
    dynamic_array<uint8_t> bytes = WriteObjectBytes(*source);

    ProceduralMaterial* read = NewBareMaterial();
    // The target starts from defaults, so the values checked below must have come from the bytes.
    ASSERT_TRUE(ReadObjectBytes(*read, bytes));
    EXPECT_EQ(10, read->m_Width);
    EXPECT_EQ(11, read->m_Height);
    EXPECT_EQ(uint32_t(kProceduralAnimated), read->m_Flags); // 0x1 cleared
    EXPECT_EQ(2, read->m_LoadingBehavior);                    // the written value wins
    EXPECT_EQ(7, read->m_AnimationUpdateRate);
    EXPECT_EQ(0xAB, read->m_Hash.bytes[15]);
    ASSERT_EQ(1u, read->m_Inputs.size());
    const SubstanceInput& back = read->m_Inputs[0];
    EXPECT_EQ("Time", back.label);
    // Traced: 0x6 is 0x2 | 0x4; without 0x4 it is 0x2, and with 0x8 it becomes 0xA.
    EXPECT_EQ(0xAu, back.flags); // 0x4 dropped, 0x8 added
    EXPECT_EQ(2.5f, back.value.scalar[0]);
    EXPECT_EQ((std::set<uint32_t>{10, 20, 30}), back.alteredTexturesUID);
    ASSERT_EQ(2u, back.enumValues.size());
    EXPECT_EQ("three", back.enumValues[1].text);
}

TEST_F(ProceduralFormatTest, TheTypeTreeNamesTheFieldsInOrder)
{
    ProceduralMaterial* material = NewBareMaterial();
    TypeTree tree;
    BuildObjectTypeTree(*material, tree, 0);
    EXPECT_STREQ("ProceduralMaterial", tree.m_Type.c_str());
    const std::vector<std::string> names = ChildNames(tree);
    // Takes the last nine children because fields of the base classes come before the material's
    // own.
    const std::vector<std::string> own(names.end() - 9, names.end());
    EXPECT_EQ(own, (std::vector<std::string>{"m_Width:int", "m_Height:int", "m_Textures:vector", "m_Flags:unsigned int",
                                             "m_LoadingBehavior:int", "m_SubstancePackage:PPtr<SubstanceArchive>",
                                             "m_Inputs:vector", "m_AnimationUpdateRate:int", "m_Hash:Hash128"}));
    // m_Inputs: "Array" with "size" and "data".
    const TypeTree& inputs = *std::prev(tree.m_Children.end(), 3);
    // Steps from the list's "Array" child past "size" to "data", the node that describes one
    // element.
    const TypeTree& input = *std::next(inputs.m_Children.front().m_Children.begin());
    EXPECT_STREQ("SubstanceInput", input.m_Type.c_str());
    EXPECT_EQ(ChildNames(input),
              (std::vector<std::string>{"name:string", "label:string", "group:string", "type:int", "value:SubstanceValue",
                                        "internalType:int", "internalIndex:unsigned int", "internalIdentifier:unsigned int",
                                        "minimum:float", "maximum:float", "step:float", "flags:unsigned int",
                                        "alteredTexturesUID:set", "enumValues:vector"}));
    // The hash is the last field and has one child for each of its 16 bytes.
    EXPECT_EQ(16u, tree.m_Children.back().m_Children.size());

    ProceduralTexture* texture = NewTexture(1);
    TypeTree textureTree;
    BuildObjectTypeTree(*texture, textureTree, 0);
    EXPECT_EQ(ChildNames(textureTree),
              (std::vector<std::string>{"m_Name:string", "m_SubstanceMaterial:PPtr<ProceduralMaterial>",
                                        "m_SubstanceTextureUID:UInt64", "Type:int", "AlphaSource:int", "Format:int",
                                        "m_TextureSettings:GLTextureSettings", "m_BakedData:vector",
                                        "m_BakedParameters:TextureParameters", "m_LightmapFormat:int", "m_ColorSpace:int"}));
}

TEST_F(ProceduralFormatTest, TextureFormatsOutsideZeroAndOneReadAsZero)
{
    ProceduralTexture* source = NewTexture(1);
    // Set after NewTexture has awakened the texture, so the out-of-range value reaches the written
    // bytes.
    source->Format = 7;
    source->m_BakedData = {1, 2, 3};
    // Every byte differs, so a lost or swapped half of the 64-bit value would be noticed.
    source->m_SubstanceTextureUID = 0x1122334455667788ull;
    dynamic_array<uint8_t> bytes = WriteObjectBytes(*source);
    ProceduralTexture* read = NewTexture(2);
    ASSERT_TRUE(ReadObjectBytes(*read, bytes));
    EXPECT_EQ(0, read->Format);
    EXPECT_EQ(0x1122334455667788ull, read->m_SubstanceTextureUID);
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), read->m_BakedData);
    // The pixel format is derived from Format when the texture awakens, so the corrected 0 has to
    // lead to the compressed format.
    read->PostLoadAwakeThreaded();
    EXPECT_EQ(kProceduralFormatCompressed, read->m_PixelFormat);
}

TEST_F(ProceduralFormatTest, TruncatedAndCorruptedDataFailCleanly)
{
    ProceduralMaterial* source = NewBareMaterial();
    SubstanceInput input = MakeInput("$outputsize", 8, 3);
    input.enumValues = {SubstanceEnumItem{1, "x"}};
    input.alteredTexturesUID = {5};
    source->m_Inputs = {input, MakeInput("b", 1, 4)};
    const dynamic_array<uint8_t> bytes = WriteObjectBytes(*source);
    ProceduralMaterial* read = NewBareMaterial();
    // Steps of three cut both inside and between four-byte words, starting with an empty buffer
    // and never reaching the full size. One target serves all reads, so it must stay usable after
    // each failure.
    for (size_t cut = 0; cut < bytes.size(); cut += 3)
    {
        dynamic_array<uint8_t> truncated;
        truncated.assign(bytes.begin(), bytes.begin() + cut);
        EXPECT_FALSE(ReadObjectBytes(*read, truncated)) << cut;
    }
    // Every word in turn replaced by a count or length far beyond the data.
    for (size_t at = 0; at + 4 <= bytes.size(); at += 4)
    {
        dynamic_array<uint8_t> corrupted = bytes;
        // Still positive as a signed 32-bit number, so a check for negative counts alone would not
        // stop it.
        const int32_t huge = 0x7FFFFFF0;
        std::memcpy(corrupted.data() + at, &huge, 4);
        // The result is not checked because many words are plain values, for which this number is
        // legal and the read may succeed.
        ReadObjectBytes(*read, corrupted); // must neither crash nor allocate the count
        EXPECT_LE(read->m_Inputs.size(), 2u) << at;
    }
}
} // namespace
