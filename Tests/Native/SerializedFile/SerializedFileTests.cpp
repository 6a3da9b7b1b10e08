/*
 * Checks the serialized file reader on its own, without the persistent manager. Most tests lay out
 * a file in memory from a format and a list of object bytes, damage or vary one property, open it
 * through MemorySource and compare the outcome and the exact log messages. Failures fall in three
 * stages: a bad header is refused silently, bad metadata is refused with messages, and a bad
 * object is reported when it is loaded while the file stays open. Objects returned by Load belong
 * to the test, which deletes them.
 */
#include <functional>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ObjectMemoryBatch.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/SerializedFile/SerializedFileTestSupport.h"
#include "Tools/DataWriter/SerializedFileLayout.h"

namespace
{
// The files here are opened from memory, and the expected text names them 'none', not the "memory"
// that MemorySource passes.
const char* const kCorrupted = "Failed to read file 'none' because it is corrupted.";

// Keeps the order of the log, so comparing the whole list also catches extra, missing or swapped
// messages.
std::vector<std::string> Messages(const LogCapture& log)
{
    std::vector<std::string> messages;
    for (const CapturedLogEntry& entry : log.Entries())
        messages.push_back(entry.message);
    return messages;
}

SerializedFileFormat VersionFormat(uint32_t version)
{
    SerializedFileFormat format;
    format.version = version;
    return format;
}

// The bytes of a TestHolder (value 42, name "first") as its write transfer makes them.
std::vector<uint8_t> HolderBytes()
{
    // The object is only a source of bytes and is deleted once they are written. The fields not
    // set here keep their defaults, such as 3 in m_Small.
    TestHolder* holder = NewTestObject<TestHolder>();
    holder->m_Value = 42;
    holder->m_Name = "first";
    dynamic_array<uint8_t> data;
    WriteObjectToMemory(*holder, data, kNoTransferInstructionFlags);
    DeleteObject(holder);
    return std::vector<uint8_t>(data.begin(), data.end());
}

// The bytes are those of a TestHolder whatever the class id says, so a test can give a valid body
// to an unregistered or abstract class. The default argument is evaluated anew for each call that
// omits it.
SerializedObjectBytes ObjectOfClass(int32_t localID, int16_t classID, std::vector<uint8_t> bytes = HolderBytes(), uint16_t destroyed = 0)
{
    SerializedObjectBytes object;
    object.localID = localID;
    object.classID = classID;
    object.typeID = classID;
    object.isDestroyed = destroyed;
    object.bytes = std::move(bytes);
    return object;
}

// Returns null when the object cannot be loaded.
Object* Load(SerializedFile& file, int32_t localID)
{
    Object* object = nullptr;
    file.LoadObjectData(localID, 0, CreationModeDefault, true, object);
    return object;
}
}

TEST(SerializedFile, HeaderFailuresFailSilently)
{
    const std::vector<uint8_t> version9 = WriteOneHolderFile(VersionFormat(9));
    const std::vector<uint8_t> version8 = WriteOneHolderFile(VersionFormat(8));
    // The lambdas copy these sizes and use them to build values that lie just past a limit.
    const uint32_t size9 = static_cast<uint32_t>(version9.size());
    const uint32_t size8 = static_cast<uint32_t>(version8.size());
    struct Case
    {
        const char* name;
        const std::vector<uint8_t>* file;
        std::function<void(std::vector<uint8_t>&)> corrupt;
    };
    // The header fields are big-endian words: metadata size at 0, file size at 4, version at 8
    // and, in version 9, data offset at 12 and the endianness byte at 16, in a header of 20 bytes.
    // A metadata size of size9 - 19 therefore ends at size9 + 1, one byte too far. Version 8 keeps
    // its metadata at the end of the file, so its endianness byte is at the size minus the
    // metadata size.
    const Case cases[] = {
        { "19-byte source", &version9, [](std::vector<uint8_t>& b) { b.resize(19); } },
        { "metadata size 0xFFFFFFFF", &version9, [](std::vector<uint8_t>& b) { SetBigEndianU32(b, 0, 0xFFFFFFFFu); } },
        { "version 1", &version9, [](std::vector<uint8_t>& b) { SetBigEndianU32(b, 8, 1); } },
        { "version 10", &version9, [](std::vector<uint8_t>& b) { SetBigEndianU32(b, 8, 10); } },
        { "v9 metadata past the file", &version9, [=](std::vector<uint8_t>& b) { SetBigEndianU32(b, 0, size9 - 19); } },
        { "v9 data offset past the file", &version9, [=](std::vector<uint8_t>& b) { SetBigEndianU32(b, 12, size9 + 1); } },
        { "v9 file size past the source", &version9, [=](std::vector<uint8_t>& b) { SetBigEndianU32(b, 4, size9 + 1); } },
        { "v9 file size near 4 GB", &version9, [](std::vector<uint8_t>& b) { SetBigEndianU32(b, 4, 0xFFFFFFF0u); } },
        { "v9 endianness 2", &version9, [](std::vector<uint8_t>& b) { b[16] = 2; } },
        { "v8 metadata size 0", &version8, [](std::vector<uint8_t>& b) { SetBigEndianU32(b, 0, 0); } },
        { "v8 metadata larger than the file", &version8, [=](std::vector<uint8_t>& b) { SetBigEndianU32(b, 0, size8 + 1); } },
        { "v8 file size past the source", &version8, [=](std::vector<uint8_t>& b) { SetBigEndianU32(b, 4, size8 + 4); } },
        { "v8 endianness 2", &version8, [](std::vector<uint8_t>& b) { b[b.size() - GetBigEndianU32(b, 0)] = 2; } },
    };
    for (const Case& test : cases)
    {
        // Each case damages its own copy, leaving the two valid files intact for the cases that
        // follow.
        std::vector<uint8_t> bytes = *test.file;
        test.corrupt(bytes);
        MemorySource source(bytes);
        SerializedFile file;
        LogCapture log;
        EXPECT_FALSE(source.Open(file)) << test.name;
        // A bad header just means "not a serialized file" to the caller, so not even the
        // corruption message may appear.
        EXPECT_EQ(0u, log.Count()) << test.name;
    }
}

TEST(SerializedFile, MetadataFailuresReportTheirMessages)
{
    const std::string buildTarget =
        "The file can not be loaded because it was created for another build target that is not compatible with this platform.\n"
        "Please make sure to build asset bundles using the build target platform that it is used by.\n"
        "File's Build target is: 2\n";
    SerializedFileFormat otherTarget9, otherTarget8 = VersionFormat(8), otherEngine;
    // Any platform other than the one the reader was built for will do; the number comes back in
    // the last line of the message.
    otherTarget9.targetPlatform = otherTarget8.targetPlatform = 2;
    otherEngine.engineVersion = "2.6.3f1";
    // Version 9 with 4-byte ids: the object count is at 40, the first entry's byte size at 52.
    std::vector<uint8_t> pastLimit = WriteOneHolderFile(SerializedFileFormat());
    // Changes the low byte of the size to 0xF0, so the entry claims 240 bytes, more than the data
    // after its start holds.
    pastLimit[52] = 0xF0;
    std::vector<uint8_t> hugeCount = WriteOneHolderFile(SerializedFileFormat());
    // Turns the count 1 into 0x1001, or 4097 entries, which the metadata has no room for.
    hugeCount[41] = 0x10;
    std::vector<uint8_t> noTrailingNul = WriteOneHolderFile(SerializedFileFormat());
    // The metadata follows the 20-byte header, so its last byte is at 20 + size - 1: with a size
    // of 60 that is byte 79. That byte is the NUL ending the trailing string.
    noTrailingNul[20 + GetBigEndianU32(noTrailingNul, 0) - 1] = 'x';

    struct Case
    {
        const char* name;
        std::vector<uint8_t> file;
        std::vector<std::string> messages;
    };
    // A wrong platform or engine version gives its own message first and the general one after it.
    // Structural damage gives the general one alone.
    const Case cases[] = {
        { "target platform 2, v9", WriteOneHolderFile(otherTarget9), { buildTarget, kCorrupted } },
        { "target platform 2, v8", WriteOneHolderFile(otherTarget8), { buildTarget, kCorrupted } },
        { "other engine version", WriteOneHolderFile(otherEngine),
          { "Invalid serialized file version. File: \"none\". Expected version: 2.6.4f1. Actual version: 2.6.3f1.", kCorrupted } },
        { "object past the data limit", pastLimit, { kCorrupted } },
        { "object count beyond the metadata", hugeCount, { kCorrupted } },
        { "trailing string without its NUL", noTrailingNul, { kCorrupted } },
    };
    for (const Case& test : cases)
    {
        MemorySource source(test.file);
        SerializedFile file;
        LogCapture log;
        EXPECT_FALSE(source.Open(file)) << test.name;
        EXPECT_EQ(test.messages, Messages(log)) << test.name;
    }
}

TEST(SerializedFile, EngineVersionCheck)
{
    const std::string typeTrees = "Serialized file contains typetree's but the target can't use them. Will ignore typetrees.";
    struct Case
    {
        const char* version;
        int32_t typeTreeFlag;
        uint32_t options;
        bool withObject;
        bool opens;
    };
    // The expected version is 2.6.4f1. With a newline suffix the number after it decides: 1 lets
    // another version through, while 2 is refused even behind the right version. A mismatch is
    // also accepted with the built-in resources option, with the type tree flag set, or when the
    // file holds no objects.
    const Case cases[] = {
        { "2.6.4f1", 0, 0, true, true },
        { "3.5.0\n1", 0, 0, true, true },
        { "2.6.4f1\n2", 0, 0, true, false },
        { "4.0.0", 0, 0, true, false },
        { "4.0.0", 0, kSerializedFileOptionBuiltinResources, true, true },
        { "4.0.0", 1, 0, true, true },
        { "4.0.0", 0, 0, false, true },
    };
    for (const Case& test : cases)
    {
        SerializedFileFormat format;
        format.engineVersion = test.version;
        format.typeTreeFlag = test.typeTreeFlag;
        std::vector<SerializedObjectBytes> objects;
        if (test.withObject)
            objects.push_back(ObjectOfClass(1, TestHolder::kClassID));
        MemorySource source(LayOutSerializedFile(objects, {}, format));
        SerializedFile file;
        LogCapture log;
        EXPECT_EQ(test.opens, source.Open(file, test.options)) << test.version;
        // The warning about type trees depends on the flag alone and must appear exactly once, not
        // once per object.
        EXPECT_EQ(test.typeTreeFlag != 0 ? 1u : 0u, log.CountContaining(typeTrees)) << test.version;
    }
}

TEST(SerializedFile, ExternalReferenceFormsOfEveryVersion)
{
    ExternalReference reference;
    reference.path = "sharedassets0.assets";
    reference.type = 3;
    // Only the first and last words of the guid are set, with four different bytes each, so a
    // missed byte swap or a shifted read changes them.
    reference.guid[0] = 0x01020304;
    reference.guid[3] = 0xA0B0C0D0;
    for (uint32_t version : { 0u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u })
    {
        for (bool bigEndian : { false, true })
        {
            SerializedFileFormat format = VersionFormat(version);
            format.bigEndian = bigEndian;
            // Files before version 7 name no engine version, so only an empty object table passes the check.
            std::vector<SerializedObjectBytes> objects;
            if (version >= 7)
                objects.push_back(ObjectOfClass(1, TestHolder::kClassID));
            // The reference is written twice and the second one is read back, which works only if
            // the first was read with exactly its own length.
            MemorySource source(LayOutSerializedFile(objects, { reference, reference }, format));
            SerializedFile file;
            ASSERT_TRUE(source.Open(file)) << version;
            EXPECT_EQ(bigEndian, file.IsSwapped());
            ASSERT_EQ(2u, file.GetExternalReferenceCount()) << version;
            const ExternalReference& read = file.GetExternalReference(1);
            EXPECT_EQ("sharedassets0.assets", read.path) << version;
            // Type and guid are stored from version 5 on; older files leave them zero.
            EXPECT_EQ(version >= 5 ? 3 : 0, read.type) << version;
            EXPECT_EQ(version >= 5 ? 0x01020304u : 0u, read.guid[0]) << version;
            EXPECT_EQ(version >= 5 ? 0xA0B0C0D0u : 0u, read.guid[3]) << version;
            // The platform is stored from version 8 on, and -2 is what older files report.
            EXPECT_EQ(version >= 8 ? kSerializedFileTargetPlatform : -2, file.GetTargetPlatform());
            if (version < 7)
                continue;
            Object* object = Load(file, 1);
            // 7 is the value the constructor gives m_Value, so seeing it shows the object was made
            // but its bytes were left unread.
            ASSERT_NE(nullptr, object);
            // Objects of big-endian files are produced but not read.
            EXPECT_EQ(bigEndian ? 7 : 42, static_cast<TestHolder*>(object)->m_Value) << version;
            // The object counts as persistent even where its data was not read.
            EXPECT_TRUE(object->IsPersistent());
            DeleteObject(object);
        }
    }
}

TEST(SerializedFile, WideLocalIDsKeepTheirLowWordInEitherByteOrder)
{
    for (bool bigEndian : { false, true })
    {
        SerializedFileFormat format;
        format.wideLocalIDs = true;
        format.bigEndian = bigEndian;
        MemorySource source(LayOutSerializedFile({ ObjectOfClass(5, TestHolder::kClassID), ObjectOfClass(9, TestHolder::kClassID) }, {}, format));
        SerializedFile file;
        ASSERT_TRUE(source.Open(file));
        ASSERT_EQ(2u, file.GetObjectTable().size());
        // Keeping the other half of a wide id would turn both 5 and 9 into 0, and these lookups
        // would fail. Id 6 lies between the two and must not be matched to a neighbour.
        EXPECT_TRUE(file.IsAvailable(5));
        EXPECT_TRUE(file.IsAvailable(9));
        EXPECT_FALSE(file.IsAvailable(6));
        EXPECT_EQ(TestHolder::kClassID, file.GetClassID(9));
    }
}

TEST(SerializedFile, ObjectsAreReadFromTheDataOffsetOrFromTheFileStart)
{
    for (uint32_t version : { 9u, 8u })
    {
        SerializedFileFormat format = VersionFormat(version);
        format.extraDataOffset = 100;
        std::vector<uint8_t> bytes = LayOutSerializedFile({ ObjectOfClass(1, TestHolder::kClassID), ObjectOfClass(2, TestHolder::kClassID) }, {}, format);
        // Only version 9 has a data offset in its header. In version 8 the starts already count
        // from the beginning of the file.
        uint32_t dataOffset = version == 9 ? GetBigEndianU32(bytes, 12) : 0;
        // The lower bound is header plus metadata plus the 100 extra bytes: for 80 bytes of
        // metadata, at least 200. It is a bound and not an equality, so the writer may add
        // padding.
        if (version == 9)
            EXPECT_GE(dataOffset, 20 + GetBigEndianU32(bytes, 0) + 100);
        MemorySource source(bytes);
        SerializedFile file;
        ASSERT_TRUE(source.Open(file));
        // The table holds starts relative to the file: the first object lies at the data offset
        // (version 9) or after the header (version 8).
        EXPECT_EQ(version == 9 ? dataOffset : 24u, file.GetObjectTable()[0].byteStart);
        // The second object is the better probe, as its start depends on the base offset and on
        // the size of the first.
        Object* second = Load(file, 2);
        ASSERT_NE(nullptr, second);
        EXPECT_EQ("first", std::string(static_cast<TestHolder*>(second)->m_Name.c_str()));
        DeleteObject(second);
    }
}

TEST(SerializedFile, ClassIDsAndTypesRenumberedOn1012)
{
    // 1012 is written as both class id and type id, and both must come back as 1011.
    SerializedObjectBytes renumbered = ObjectOfClass(1, 1012);
    MemorySource source(LayOutSerializedFile({ renumbered }, {}, SerializedFileFormat()));
    SerializedFile file;
    ASSERT_TRUE(source.Open(file));
    EXPECT_EQ(1011, file.GetClassID(1));
    EXPECT_EQ(1011, file.GetObjectTable()[0].typeID);
    // The factory must be chosen by the new id, as no class is registered here as 1012.
    Object* object = Load(file, 1);
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(1011, object->GetClassID());
    EXPECT_EQ(42, static_cast<TestRenumbered*>(object)->m_Value);
    DeleteObject(object);
}

TEST(SerializedFile, ObjectReadErrors)
{
    std::vector<uint8_t> longer = HolderBytes();
    // Taken before the resize, so it is the padded size. The reader consumes only the real fields:
    // if those took 44 bytes, the message would say read 44, expected 48.
    const int expected = static_cast<int>(longer.size()) + 4;
    longer.resize(longer.size() + 4, 0);
    const std::string read = std::to_string(expected - 4);
    // The padding is zeros after the last field, so the fields themselves still read correctly and
    // only the byte count is wrong.
    MemorySource source(LayOutSerializedFile({ ObjectOfClass(1, TestHolder::kClassID, longer), ObjectOfClass(2, TestScript::kClassID, longer),
                                               ObjectOfClass(3, kUnregisteredClassID), ObjectOfClass(4, kTestAbstractClassID) },
                                             {}, SerializedFileFormat()));
    SerializedFile file;
    ASSERT_TRUE(source.Open(file));
    struct Case
    {
        int32_t localID;
        bool produced;
        std::string message;
    };
    // The first two objects survive the mismatch and are kept. The script class has its own
    // wording. The last two produce nothing: 77 has no registered class, and the factory of 201
    // returns null, yet both get the same message.
    const Case cases[] = {
        { 1, true, "Mismatched serialization in the builtin class 'TestHolder'. (Read " + read + " bytes but expected " + std::to_string(expected) + " bytes)" },
        { 2, true, "A script behaviour has a different serialization layout when loading. (Read " + read + " bytes but expected "
                       + std::to_string(expected) + " bytes)\nDid you #ifdef TARNU_EDITOR a section of your serialized properties in any of your scripts?" },
        { 3, false, "Could not produce class with ID 77" },
        { 4, false, "Could not produce class with ID 201" },
    };
    for (const Case& test : cases)
    {
        LogCapture log;
        Object* object = Load(file, test.localID);
        EXPECT_EQ(test.produced, object != nullptr) << test.localID;
        EXPECT_EQ(std::vector<std::string>{ test.message }, Messages(log)) << test.localID;
        if (object != nullptr)
            EXPECT_EQ(42, static_cast<TestHolderBase*>(object)->m_Value) << "stays loaded";
        // For the last two cases this is called with null.
        DeleteObject(object);
    }
}

TEST(SerializedFile, DestroyedEntriesAndLoadableIDs)
{
    // Entry 1 is ordinary, 2 has an unregistered class, 3 is marked destroyed and 5 is abstract.
    MemorySource source(LayOutSerializedFile({ ObjectOfClass(1, TestHolder::kClassID), ObjectOfClass(2, kUnregisteredClassID),
                                               ObjectOfClass(3, TestHolder::kClassID, HolderBytes(), 1), ObjectOfClass(5, kTestAbstractClassID) },
                                             {}, SerializedFileFormat()));
    SerializedFile file;
    ASSERT_TRUE(source.Open(file));
    dynamic_array<int32_t> loadable;
    file.GetLoadableLocalIDs(loadable);
    // An abstract class is registered, so 5 is listed although loading it would give no object.
    // Listing looks at the table and the registry, not at the factory.
    EXPECT_EQ((std::vector<int32_t>{ 1, 5 }), std::vector<int32_t>(loadable.begin(), loadable.end()));
    {
        // Listed with a batch: the same ids, and the memory of the one concrete object reserved.
        ObjectMemoryBatch batch(kMemBaseObject);
        dynamic_array<int32_t> listed;
        // The call appends to the array, so an id already there stays in front.
        listed.push_back(9);
        file.GetLoadableLocalIDs(listed, &batch);
        EXPECT_EQ((std::vector<int32_t>{ 9, 1, 5 }), std::vector<int32_t>(listed.begin(), listed.end()));
        const size_t holderSize = ClassRegistry::Find(TestHolder::kClassID)->objectSize;
        // The batch holds one block of this size, for object 1. The abstract entry reserved none,
        // so the second Take finds nothing.
        void* reserved = ObjectMemoryBatch::Take(holderSize, kMemBaseObject);
        EXPECT_NE(nullptr, reserved);
        EXPECT_EQ(nullptr, ObjectMemoryBatch::Take(holderSize, kMemBaseObject));
        // A block that was taken belongs to the taker and is freed here, before the batch itself
        // ends with the scope.
        LabeledFree(reserved, kMemBaseObject);
    }
    EXPECT_FALSE(file.IsAvailable(3));
    EXPECT_EQ(nullptr, Load(file, 3));

    EXPECT_TRUE(file.MarkObjectDestroyed(1));
    EXPECT_FALSE(file.IsAvailable(1));
    EXPECT_EQ(nullptr, Load(file, 1));
    // Id 4 is not in the table, so the result is false, but a destroyed entry is still recorded
    // for it.
    EXPECT_FALSE(file.MarkObjectDestroyed(4));
    EXPECT_FALSE(file.IsAvailable(4));
    EXPECT_EQ(nullptr, Load(file, 4));
    std::vector<int32_t> ids;
    for (const ObjectTableEntry& entry : file.GetObjectTable())
        ids.push_back(entry.localID);
    // The new entry 4 sits between 3 and 5, so the table stays sorted by local id. Destroyed
    // entries remain in it.
    EXPECT_EQ((std::vector<int32_t>{ 1, 2, 3, 4, 5 }), ids);
}

TEST(SerializedFile, BuiltinResourcesObjectsAreHidden)
{
    SerializedFileFormat format;
    // The version matches nothing, so the open below succeeds only because of the option.
    format.engineVersion = "anything";
    MemorySource source(LayOutSerializedFile({ ObjectOfClass(1, TestHolder::kClassID) }, {}, format));
    SerializedFile file;
    ASSERT_TRUE(source.Open(file, kSerializedFileOptionBuiltinResources));
    // The reader adds the read option itself; the caller passes only the other one.
    EXPECT_EQ(kSerializedFileOptionBuiltinResources | kSerializedFileOptionRead, file.GetOptions());
    Object* object = Load(file, 1);
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(0xF, object->GetHideFlags());
    DeleteObject(object);
}

TEST(SerializedFile, ObjectsAndMetadataSpanningBlocks)
{
    // 3000 objects: the metadata spans several disk blocks; a 150000-byte name spans memory blocks.
    std::vector<SerializedObjectBytes> objects;
    TestHolder* holder = NewTestObject<TestHolder>();
    // Memory blocks hold 102400 bytes, so a name of 150000 bytes cannot fit into one and has to be
    // joined from several.
    holder->m_Name = EngineString(150000, 'n');
    dynamic_array<uint8_t> data;
    WriteObjectToMemory(*holder, data, kNoTransferInstructionFlags);
    DeleteObject(holder);
    // The big object is the last but one, so object 3000 loads correctly only if positions after
    // it are right too.
    for (int32_t id = 1; id <= 3000; ++id)
        objects.push_back(ObjectOfClass(id, TestHolder::kClassID, id == 2999 ? std::vector<uint8_t>(data.begin(), data.end()) : HolderBytes()));
    std::vector<uint8_t> bytes = LayOutSerializedFile(objects, {}, VersionFormat(8));
    TempFolder folder;
    std::string path = folder.Write("big.assets", bytes);

    MemorySource memory(bytes);
    // Declared after the folder and so destroyed before it, which closes the file on disk before
    // the folder is removed.
    SerializedFile overMemory, onDisk;
    ASSERT_TRUE(memory.Open(overMemory));
    ASSERT_TRUE(onDisk.OpenFile(path, nullptr, kDiskSerializedFileBlockSize, 2, 0, 0));
    // Both readers see the same bytes, one through memory blocks and one through disk blocks, and
    // must give the same objects.
    for (SerializedFile* file : { &overMemory, &onDisk })
    {
        EXPECT_EQ(3000u, file->GetObjectTable().size());
        Object* big = Load(*file, 2999);
        ASSERT_NE(nullptr, big);
        EXPECT_EQ(150000u, static_cast<TestHolder*>(big)->m_Name.size());
        Object* last = Load(*file, 3000);
        ASSERT_NE(nullptr, last);
        EXPECT_EQ("first", std::string(static_cast<TestHolder*>(last)->m_Name.c_str()));
        DeleteObject(big);
        DeleteObject(last);
    }
}
