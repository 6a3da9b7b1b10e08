// Script fields through the four transfers on fixture classes: byte-exact streams, the field
// selection rules, type trees, a full write -> read round trip, lists, nesting and its limit.
#include <cstring>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Mono/MonoFieldSerialization.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/CRC32.h"
#include "Tests/Native/ScriptFields/ScriptFieldTestSupport.h"

namespace
{
// Converts to a type that compares with braced byte lists and that the test framework can print on
// failure.
std::vector<uint8_t> Bytes(const dynamic_array<uint8_t>& data) { return std::vector<uint8_t>(data.begin(), data.end()); }

// Flattens one level into "name:type" strings. Grandchildren are left out, so nested nodes are
// checked by a separate call on the node itself.
std::vector<std::string> ChildNames(const TypeTree& node)
{
    std::vector<std::string> names;
    for (const TypeTree& child : node.m_Children)
        names.push_back(std::string(child.m_Name.c_str()) + ":" + child.m_Type.c_str());
    return names;
}

// A missing child records a failure and yields an empty node, so the caller's further checks do
// not dereference null. That node is static because a reference to it leaves the function. The
// name may be a dotted path such as "Array.data".
const TypeTree& Child(const TypeTree& node, const char* name)
{
    const TypeTree* found = FindTypeTreeChildByPath(node, name);
    EXPECT_NE(found, nullptr) << name;
    static TypeTree empty;
    return found != nullptr ? *found : empty;
}

// Gives a reference target with a real native object behind it, and so an instance id of its own.
MonoObject* TransformWrapper(const char* name)
{
    Tarnu::GameObject* gameObject = CreateGameObject(name, "Transform", nullptr);
    return GetOrCreateManagedObject(Tarnu::GetTransformOf(*gameObject));
}

// For value types Mono copies from an address, unlike reference fields, where the object pointer
// is the value. The bool goes into a MonoBoolean first so that the address points to the type the
// field has.
void SetBool(MonoObject* object, const char* field, bool value)
{
    MonoBoolean flag = value;
    mono_field_set_value(object, mono_class_get_field_from_name(mono_object_get_class(object), field), &flag);
}

void SetInt(MonoObject* object, const char* field, int32_t value)
{
    mono_field_set_value(object, mono_class_get_field_from_name(mono_object_get_class(object), field), &value);
}
}

TEST(ScriptFieldStream, BoolThenIntIsAlignedAndDescribed)
{
    MonoObject* object = NewInstance("BoolThenInt");
    SetBool(object, "flag", true);
    SetInt(object, "number", 0x01020304);
    // The bool takes one byte and three of padding, then the int follows with its low byte first:
    // 0x01020304 is stored as 4, 3, 2, 1.
    EXPECT_EQ(Bytes(WriteFields(object)), (std::vector<uint8_t> { 1, 0, 0, 0, 4, 3, 2, 1 }));

    TypeTree tree;
    BuildFieldTree(FixtureClass("BoolThenInt"), object, tree);
    EXPECT_EQ(ChildNames(tree), (std::vector<std::string> { "flag:UInt8", "number:int" }));
    const TypeTree& flag = Child(tree, "flag");
    EXPECT_EQ(flag.m_MetaFlag & 0x900u, 0x900u);
    EXPECT_NE(flag.m_MetaFlag & kAlignBytesFlag, 0u);
    // The size in the tree is that of the value alone; the three padding bytes are expressed
    // through the alignment flag.
    EXPECT_EQ(flag.m_ByteSize, 1);
    // Once the child-alignment bit is masked out, the int must carry exactly this value, so an
    // alignment flag of its own would fail the check.
    EXPECT_EQ(Child(tree, "number").m_MetaFlag & ~kAnyChildUsesAlignBytesFlag, 0x800u);
}

TEST(ScriptFieldStream, BoolArrayOfFiveHasThreePaddingBytes)
{
    MonoObject* object = NewInstance("BoolArray");
    MonoArray* flags = mono_array_new(mono_domain_get(), mono_get_boolean_class(), 5);
    const MonoBoolean values[5] = { 1, 0, 1, 1, 0 };
    for (int i = 0; i < 5; ++i)
        mono_array_set(flags, MonoBoolean, i, values[i]);
    mono_field_set_value(object, mono_class_get_field_from_name(FixtureClass("BoolArray"), "flags"), flags);
    // Four bytes of length, five one-byte elements and three bytes of padding make 12. Alignment
    // is applied once after the array, not after each element.
    EXPECT_EQ(Bytes(WriteFields(object)), (std::vector<uint8_t> { 5, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0 }));

    TypeTree tree;
    BuildFieldTree(FixtureClass("BoolArray"), object, tree);
    const TypeTree& vector = Child(tree, "flags");
    EXPECT_STREQ(vector.m_Type.c_str(), "vector");
    EXPECT_EQ(vector.m_MetaFlag & 0x900u, 0x900u);
    EXPECT_STREQ(Child(vector, "Array.data").m_Type.c_str(), "UInt8");
}

TEST(ScriptFieldStream, DoubleFollowsWithoutAlignment)
{
    MonoObject* object = NewInstance("IntThenDouble");
    SetInt(object, "number", 7);
    const double value = 1.5;
    mono_field_set_value(object, mono_class_get_field_from_name(FixtureClass("IntThenDouble"), "precise"), const_cast<double*>(&value));
    dynamic_array<uint8_t> data = WriteFields(object);
    // 4 bytes for the int and 8 for the double, with no gap to an 8-byte boundary. The value
    // therefore starts at offset 4 and is copied out with memcpy instead of being read through a
    // pointer.
    ASSERT_EQ(data.size(), 12u);
    double stored = 0;
    std::memcpy(&stored, data.data() + 4, 8);
    EXPECT_EQ(stored, 1.5);
    TypeTree tree;
    BuildFieldTree(FixtureClass("IntThenDouble"), object, tree);
    EXPECT_EQ(Child(tree, "precise").m_ByteSize, 8);
    EXPECT_STREQ(Child(tree, "precise").m_Type.c_str(), "double");
}

TEST(ScriptFieldStream, FieldSelectionByAccessAttributesAndBaseClasses)
{
    // The whole list is compared, so a field that is wrongly included fails the case just as a
    // missing one does, and base class fields must come before derived ones.
    struct Case
    {
        const char* className;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        { "Selection", { "visible:int", "kept:float", "hiddenInInspector:int" } },
        { "AllPrivate", { "first:float", "second:float" } },
        { "DerivedFields", { "baseValue:int", "derivedValue:int" } },
    };
    for (const Case& c : cases)
    {
        TypeTree tree;
        // No instance is given: the selection of fields depends on the class alone.
        BuildFieldTree(FixtureClass(c.className), nullptr, tree);
        EXPECT_EQ(ChildNames(tree), c.fields) << c.className;
    }
}

TEST(ScriptFieldStream, MixedFieldsRoundTripIntoAFreshInstance)
{
    SKIP_WHERE_THE_COLLECTOR_STALLS();
    ScriptingClass* mixed = FixtureClass("Mixed");
    MonoObject* transform = TransformWrapper("target");
    MonoObject* source = NewInstance("Mixed");
    Call(source, mixed, "Fill", { transform });
    dynamic_array<uint8_t> data = WriteFields(source);
    // Writing filled the null element of the nested array and kept the list's count.
    std::string expected = ManagedText(Call(source, mixed, "Describe"));
    EXPECT_NE(expected.find("inners=[41:,41:,L41]"), std::string::npos) << expected;
    EXPECT_NE(expected.find("curve=[(1,10,0.5),(2,20,0)]"), std::string::npos) << expected;
    // Null texts come back empty and null offset elements as zero offsets.
    for (auto [before, after] : { std::pair<std::string, std::string> { "héllo null", "héllo ''" }, { "[a,null,ccc]", "[a,,ccc]" },
                                  { "0/0/0/8,null", "0/0/0/8,0/0/0/0" } })
    {
        // Each text has to be present before it is replaced. If the fixture's description changed,
        // the test would stop here instead of comparing against a string that was never adjusted.
        const size_t at = expected.find(before);
        ASSERT_NE(at, std::string::npos) << before;
        expected.replace(at, before.size(), after);
    }

    MonoObject* copy = NewInstance("Mixed");
    // Returning the full size shows that read and write agree on the length of every field,
    // padding included.
    EXPECT_EQ(ReadFields(copy, data), data.size());
    EXPECT_EQ(ManagedText(Call(copy, mixed, "Describe")), expected);
    // A list of capacity 8 holding 3 comes back with a backing array of exactly 3; a null string
    // comes back empty, never null.
    EXPECT_EQ(*static_cast<int32_t*>(mono_object_unbox(Call(copy, mixed, "IntListCapacity"))), 3);
    MonoObject* missing = FieldObject(copy, "missingText");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(ManagedText(missing), "");
    // Fields of unsupported kinds are left alone.
    EXPECT_EQ(FieldObject(copy, "doubles"), nullptr);
    EXPECT_EQ(FieldObject(copy, "table"), nullptr);
    EXPECT_EQ(FieldObject(copy, "plain"), nullptr);
}

// Every field kind's bytes as the walk wrote them before strings and plain arrays were read and
// written in place (pinned by their CRC-32), with short, long, ASCII and other texts in a field
// and in an array; a fresh
// instance read from them writes the same bytes again.
TEST(ScriptFieldStream, MixedFieldBytesStayAsBeforeAndSurviveARoundTrip)
{
    SKIP_WHERE_THE_COLLECTOR_STALLS();
    ScriptingClass* mixed = FixtureClass("Mixed");
    MonoClassField* textField = mono_class_get_field_from_name(mixed, "text");
    MonoClassField* textsField = mono_class_get_field_from_name(mixed, "texts");
    const struct
    {
        std::string text;
        uint32_t crc;
    } cases[] = {
        { "h\xc3\xa9llo", 1835945472u },
        { "plain", 2918137753u },
        { "", 743024212u },
        { std::string(300, 'x'), 648315668u },
        { std::string(200, 'y') + "\xc3\xa9" + std::string(100, 'z'), 3523808199u },
    };
    for (const auto& c : cases)
    {
        MonoObject* source = NewInstance("Mixed");
        // A null transform keeps instance ids handed out at run time out of the stream, which the
        // fixed checksums depend on.
        Call(source, mixed, "Fill", { nullptr });
        // The length is passed in bytes of UTF-8: the first text has five characters but six
        // bytes.
        ScriptingString* text = NewManagedStringUTF8WithLength(c.text.data(), c.text.size());
        mono_field_set_value(source, textField, text);
        MonoArray* texts = nullptr;
        mono_field_get_value(source, textsField, &texts);
        // Stores into the array the source already holds, so the field needs no second assignment.
        // The same string object now sits in the text field and in element 0.
        mono_array_setref(texts, 0, text);
        dynamic_array<uint8_t> data = WriteFields(source);
        // The byte count in the message tells the cases apart, since they are 6, 5, 0, 300 and 302
        // bytes long.
        EXPECT_EQ(CRC32End(CRC32Update(CRC32Begin(), data.data(), data.size())), c.crc) << c.text.size() << " bytes of text";
        MonoObject* copy = NewInstance("Mixed");
        EXPECT_EQ(ReadFields(copy, data), data.size());
        // Equal bytes on the second write catch a value that was read wrongly even where the sizes
        // happen to agree.
        EXPECT_EQ(Bytes(WriteFields(copy)), Bytes(data)) << c.text.size() << " bytes of text";
    }
}

TEST(ScriptFieldStream, MixedTypeTreeNamesEveryTransferredField)
{
    TypeTree tree;
    BuildFieldTree(FixtureClass("Mixed"), nullptr, tree);
    const std::vector<std::string> expected = {
        "flag:UInt8", "small:UInt8", "number:int", "ratio:float", "precise:double", "text:string", "missingText:string",
        "byteKind:UInt8", "intKind:int", "point2:Vector2f", "point3:Vector3f", "point4:Vector4f", "area:Rectf",
        "rotation:Quaternionf", "matrix:Matrix4x4f", "box:AABB", "color:ColorRGBA", "color32:ColorRGBA", "mask:BitField",
        "target:PPtr<$Transform>", "inner:Inner", "selfNested:SelfNested", "ints:vector", "floats:vector", "bytes:vector",
        "texts:vector", "points:vector", "colors:vector", "kinds:vector", "targets:vector", "intList:vector", "names:vector",
        "inners:Inner", "innerList:Inner", "offset:RectOffset", "curve:AnimationCurve", "gradient:GradientNEW", "style:GUIStyle", "offsets:vector",
        "styles:vector",
    };
    // Arrays and lists of plain values appear as "vector", while those of a serializable class
    // carry the class name, as "inners" and "innerList" do.
    EXPECT_EQ(ChildNames(tree), expected);
    EXPECT_EQ(ChildNames(Child(tree, "selfNested")), (std::vector<std::string> { "value:int" }));
    // Both colour fields have the type name ColorRGBA, so only the children show that this one is
    // a single packed integer.
    EXPECT_EQ(ChildNames(Child(tree, "color32")), (std::vector<std::string> { "rgba:UInt32" }));
    EXPECT_EQ(ChildNames(Child(tree, "curve")), (std::vector<std::string> { "m_Curve:vector", "m_PreInfinity:int", "m_PostInfinity:int" }));
    EXPECT_STREQ(Child(tree, "curve.m_Curve.Array.data").m_Type.c_str(), "Keyframe");
    EXPECT_EQ(Child(tree, "point3").m_MetaFlag & 0x200800u, 0x200800u);
    // The class name is on the array's own node; its element node has this fixed type name
    // instead.
    EXPECT_STREQ(Child(tree, "inners.Array.data").m_Type.c_str(), "Generic Mono");
    EXPECT_STREQ(Child(tree, "targets.Array.data").m_Type.c_str(), "PPtr<$Transform>");
    EXPECT_EQ(ChildNames(Child(tree, "target")), (std::vector<std::string> { "m_FileID:SInt32", "m_PathID:SInt32" }));
}

TEST(ScriptFieldStream, NullNestedObjectsAndListsAreCreatedByAnyTransfer)
{
    SKIP_WHERE_THE_COLLECTOR_STALLS();
    ScriptingClass* mixed = FixtureClass("Mixed");
    MonoObject* object = NewInstance("Mixed");
    TypeTree tree;
    // Only a tree is built and no data is read, yet passing an instance lets the walk fill its
    // null members. The tree tests that pass null have no object to fill.
    BuildFieldTree(mixed, object, tree);
    MonoObject* inner = FieldObject(object, "inner");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(FieldInt(inner, "value"), 41); // its constructor ran
    ASSERT_NE(FieldObject(object, "names"), nullptr);
    EXPECT_NE(FieldObject(object, "style"), nullptr);
    EXPECT_NE(FieldObject(object, "offset"), nullptr);
    EXPECT_NE(FieldObject(object, "curve"), nullptr);
}

TEST(ScriptFieldStream, NestingStopsAtTheDepthLimitAndSaysSoOnce)
{
    LogCapture log;
    MonoObject* object = NewInstance("DeepChain");
    dynamic_array<uint8_t> data = WriteFields(object);
    // The second write goes over the same limit again, so that the count of messages below can
    // show it is reported just once.
    WriteFields(object);
    // Levels 1 to 8 give their value; level 8 ends at its nested field, so its "after" is dropped.
    const std::vector<int32_t> expected = { 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1 };
    // The 15 values come to 60 bytes. Going down, each level writes its value; coming back up,
    // levels 7 to 1 write the field behind the nested one.
    ASSERT_EQ(data.size(), expected.size() * 4);
    std::vector<int32_t> values(expected.size());
    std::memcpy(values.data(), data.data(), data.size());
    EXPECT_EQ(values, expected);
    int reports = 0;
    for (const std::string& message : log.Messages())
        reports += message.find("Serialization depth limit 8 exceeded in 'Level8'") == 0;
    EXPECT_EQ(reports, 1);
}

TEST(ScriptFieldStream, UnsupportedEnumsAreLoggedAndSkipped)
{
    LogCapture log;
    MonoObject* object = NewInstance("WideEnums");
    SetInt(object, "last", 9);
    // The skipped enums leave no bytes and no padding behind, so the stream is just the int that
    // follows them.
    EXPECT_EQ(Bytes(WriteFields(object)), (std::vector<uint8_t> { 9, 0, 0, 0 }));
    EXPECT_EQ(log.Count("Unsupported enum type: wide"), 1);
    EXPECT_EQ(log.Count("Unsupported enum type: wides"), 1);
}

namespace
{
// Maps every non-zero id to a replacement and records what it saw.
class RecordingFunctor : public GenerateIDFunctor
{
public:
    // Null stays null: without that case the empty array element would come back pointing at the
    // replacement.
    int32_t GenerateInstanceID(int32_t instanceID, TransferMetaFlags metaFlags) override
    {
        seen.push_back(instanceID);
        flags.push_back(metaFlags);
        return instanceID != 0 ? replacement : 0;
    }
    int32_t replacement = 0;
    std::vector<int32_t> seen;
    std::vector<TransferMetaFlags> flags;
};
}

TEST(ScriptFieldStream, RemapVisitsReferencesAndWritesThemBack)
{
    SKIP_WHERE_THE_COLLECTOR_STALLS();
    ScriptingClass* mixed = FixtureClass("Mixed");
    MonoObject* first = TransformWrapper("first");
    MonoObject* second = TransformWrapper("second");
    MonoObject* object = NewInstance("Mixed");
    Call(object, mixed, "Fill", { first });
    const int32_t firstID = ScriptingObjectInstanceID(first);

    RecordingFunctor functor;
    // Has to be set before the first remap, as the functor returns it for every non-zero id.
    functor.replacement = ScriptingObjectInstanceID(second);
    // Without write-back the references are visited and recorded but stay as they are, so the
    // target is still the first transform afterwards.
    RemapFields(object, functor, false);
    // The single reference, the two array elements; the styles' nine references each.
    ASSERT_GE(functor.seen.size(), 3u);
    // Compared before the second remap, which appends to the same vectors. The styles' references
    // come later, so just the first three ids are fixed.
    EXPECT_EQ(std::vector<int32_t>(functor.seen.begin(), functor.seen.begin() + 3), (std::vector<int32_t> { firstID, firstID, 0 }));
    for (TransferMetaFlags flags : functor.flags)
        EXPECT_NE(flags & 0x800u, 0u);
    EXPECT_EQ(FieldObject(object, "target"), first);

    RemapFields(object, functor, true);
    // Compares the objects themselves: the replacement id must resolve to the existing wrapper and
    // not to a new one for the same transform.
    EXPECT_EQ(FieldObject(object, "target"), second);
    MonoArray* targets = reinterpret_cast<MonoArray*>(FieldObject(object, "targets"));
    EXPECT_EQ(mono_array_get(targets, MonoObject*, 0), second);
    EXPECT_EQ(mono_array_get(targets, MonoObject*, 1), nullptr);
}
