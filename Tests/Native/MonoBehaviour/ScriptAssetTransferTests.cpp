// Serialized forms of TextAsset and MonoScript through the real transfers, and the text kept by
// SetScriptText.
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include <cstring>

#include "Tests/Native/Support/SerializedBytes.h"

namespace
{
class ScriptAssetTransferTest : public MonoBehaviourTest {};

// A string field: length, bytes, padding to 4.
std::string StringAt(const dynamic_array<uint8_t>& bytes, size_t& offset)
{
    int32_t length;
    std::memcpy(&length, bytes.data() + offset, 4);
    std::string text(reinterpret_cast<const char*>(bytes.data()) + offset + 4, static_cast<size_t>(length));
    // Rounds the length field plus the text up to a multiple of 4. For "notes" that is 4 + 5 = 9
    // bytes, so the offset moves on by 12 and stands on the next field.
    offset += (4 + static_cast<size_t>(length) + 3) & ~size_t(3);
    return text;
}

// T must be the class that its kClassID names, since the cast is unchecked. The caller owns the
// result and releases it with DestroyUnregisteredObject.
template<class T>
T* NewAsset()
{
    return static_cast<T*>(ProduceObjectOfClass(T::kClassID, 0, kMemBaseObject, CreationModeDefault));
}

TEST_F(ScriptAssetTransferTest, TextAssetListsTheTextBeforeThePath)
{
    TextAsset* asset = NewAsset<TextAsset>();
    asset->SetName("notes");
    asset->SetScript("hello");
    asset->SetPathName("Assets/notes.txt");
    dynamic_array<uint8_t> bytes = WriteObjectBytes(*asset);
    size_t offset = 0;
    EXPECT_EQ(StringAt(bytes, offset), "notes");
    EXPECT_EQ(StringAt(bytes, offset), "hello");
    EXPECT_EQ(StringAt(bytes, offset), "Assets/notes.txt");
    // Ending exactly at the size proves that no field follows the path.
    EXPECT_EQ(offset, bytes.size());

    TextAsset* copy = NewAsset<TextAsset>();
    ASSERT_TRUE(ReadObjectBytes(*copy, bytes));
    EXPECT_EQ(copy->GetScriptText(), "hello");
    EXPECT_EQ(copy->GetPathName(), "Assets/notes.txt");
    DestroyUnregisteredObject(asset);
    DestroyUnregisteredObject(copy);
}

TEST_F(ScriptAssetTransferTest, TextThatIsNotUTF8KeepsItsLowBytesUnlessAsked)
{
    TextAsset* asset = NewAsset<TextAsset>();
    // 0xE9 opens a three-byte sequence in UTF-8, but a space follows it, so the text is not valid
    // UTF-8. Without the flag both 0xE9 and 0x7F are dropped, which leaves "caf !"; with it the
    // bytes stay as given.
    const EngineString latin1("caf\xE9 \x7F!");
    EXPECT_TRUE(asset->SetScriptText(latin1, false));
    EXPECT_EQ(asset->GetScriptText(), "caf !");
    EXPECT_TRUE(asset->SetScriptText(latin1, true));
    EXPECT_EQ(asset->GetScriptText(), latin1);
    // The same letter as valid UTF-8 keeps its two high bytes even with the flag off, so the
    // dropping depends on the whole text being invalid and not on single bytes.
    EXPECT_TRUE(asset->SetScriptText("caf\xC3\xA9", false));
    EXPECT_EQ(asset->GetScriptText(), "caf\xC3\xA9");
    DestroyUnregisteredObject(asset);
}

TEST_F(ScriptAssetTransferTest, MonoScriptRoundTripsItsNamesAndBindsOnLoad)
{
    MonoScript* script = NewAsset<MonoScript>();
    script->SetName("Receiver");
    script->SetExecutionOrder(-5);
    script->SetPropertiesHash(0xABCD1234u);
    script->SetNames("Receiver", "MonoBehaviourFixtures", "MonoBehaviourFixtures.dll");
    dynamic_array<uint8_t> bytes = WriteObjectBytes(*script);
    size_t offset = 0;
    EXPECT_EQ(StringAt(bytes, offset), "Receiver");
    int32_t order;
    uint32_t hash;
    // Both numbers follow the name without padding between them. "Receiver" takes 4 + 8 = 12
    // bytes, so the order is read at 12 and the hash at 16.
    std::memcpy(&order, bytes.data() + offset, 4);
    std::memcpy(&hash, bytes.data() + offset + 4, 4);
    EXPECT_EQ(order, -5);
    EXPECT_EQ(hash, 0xABCD1234u);
    offset += 8;
    EXPECT_EQ(StringAt(bytes, offset), "Receiver");
    EXPECT_EQ(StringAt(bytes, offset), "MonoBehaviourFixtures");
    EXPECT_EQ(StringAt(bytes, offset), "MonoBehaviourFixtures.dll");
    // The editor flag: one byte, nothing after it.
    EXPECT_EQ(offset + 1, bytes.size());

    MonoScript* loaded = NewAsset<MonoScript>();
    ASSERT_TRUE(ReadObjectBytes(*loaded, bytes));
    // The class and script type are checked only after this load step, which has to follow the
    // read because binding needs the names.
    loaded->PostLoadAwake(kDidLoadFromDisk);
    EXPECT_EQ(loaded->GetExecutionOrder(), -5);
    EXPECT_EQ(loaded->GetPropertiesHash(), 0xABCD1234u);
    EXPECT_EQ(loaded->GetClass(), FixtureClass("Receiver"));
    EXPECT_EQ(loaded->GetScriptType(), MonoScriptType::MonoBehaviourDerived);
    DestroyUnregisteredObject(script);
    DestroyUnregisteredObject(loaded);
}
}
