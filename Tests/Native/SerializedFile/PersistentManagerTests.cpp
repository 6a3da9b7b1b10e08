/*
 * Drives one PathNamePersistentManager per test over small data files written as text into a
 * temporary folder. A path and a local id first become an instance id, which is only a number;
 * resolving a PPtr with that id then opens the file and reads the object. The tests follow that
 * path across files, through unloading and reopening, failed opens, deletion, and the translation
 * of references back into file-relative pairs. Objects and the manager are process-wide state, so
 * the fixture clears both after each test.
 */
#include <cstdarg>
#include <cstdio>

#include <gtest/gtest.h>

#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/SerializedFile/SerializedFileTestSupport.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"

namespace
{
// Object 1 names the same shared object twice, in m_Other and in m_Refs, so a test can check that
// both references get one instance id.
const char* const kLevel = R"(
object 1 TestHolder
  m_Value = 1
  m_Other = ref "shared.assets" 3
  m_Refs = [ ref 2, ref "shared.assets" 3 ]
end
object 2 TestHolder
  m_Value = 2
end
)";

// Object 3 refers to object 4 without a path. That must mean object 4 of this file, even when the
// load began from level.assets.
const char* const kShared = R"(
object 3 TestHolder
  m_Value = 33
  m_Other = ref 4
end
object 4 TestHolder
  m_Value = 44
end
)";

// Global because the console hook is a plain function and has nowhere else to put what it
// captures. A test clears it before use.
std::vector<std::string> gConsoleLines;

void CaptureConsole(int, const char* format, va_list args)
{
    // vsnprintf cuts a longer message to 1023 characters and still ends it with a NUL, so the
    // push_back below reads a proper string.
    char line[1024];
    std::vsnprintf(line, sizeof(line), format, args);
    gConsoleLines.push_back(line);
}

class PersistentManagerTest : public ::testing::Test
{
protected:
    // The folder comes first because WriteText builds its paths from it, and the working folder
    // must point there before a test opens a file by its relative name.
    void SetUp() override
    {
        m_Folder.reset(new TempFolder());
        SetWorkingFolder(m_Folder->Path());
        m_Manager.reset(new PathNamePersistentManager(2));
        WriteText("level.assets", kLevel);
        WriteText("shared.assets", kShared);
    }
    // Objects go before the manager, because deleting a persistent object also updates its file
    // entry in the manager. The folder goes last, once nothing uses its files.
    void TearDown() override
    {
        dynamic_array<Object*> objects;
        // The pointers are gathered into a list first, so deleting objects does not disturb the
        // search. Objects with an id of zero or below are left alone.
        Object::FindAllDerivedObjectPointers(ClassID_Object, &objects, 0);
        for (Object* object : objects)
            if (object->GetInstanceID() > 0)
                DeleteObject(object);
        m_Manager.reset();
        ClearWorkingFolder();
        m_Folder.reset();
    }

    void WriteText(const std::string& name, const std::string& text)
    {
        std::string error;
        // A failed ASSERT returns from this helper only; the calling test goes on with the file
        // absent.
        ASSERT_TRUE(WriteDataFileFromText(text, JoinPath(m_Folder->Path(), name), error)) << error;
    }

    // Loads the object if it is not in memory yet. Gives null when the file does not open or its
    // entry is marked destroyed.
    TestHolder* Resolve(const std::string& path, int32_t localID)
    {
        return PPtr<TestHolder>(m_Manager->ResolveInstanceIDInFile(path, localID)).Resolve();
    }

    std::unique_ptr<TempFolder> m_Folder;
    std::unique_ptr<PathNamePersistentManager> m_Manager;
};
}

TEST_F(PersistentManagerTest, ResolvesAcrossFilesOpeningTheSecondOnFirstUse)
{
    // Constructing the manager in SetUp is enough to make it the process-wide instance that PPtr
    // resolution goes through.
    EXPECT_EQ(m_Manager.get(), PersistentManagerInstance());
    int32_t firstID = m_Manager->ResolveInstanceIDInFile("level.assets", 1);
    EXPECT_FALSE(m_Manager->IsStreamLoaded("level.assets"));

    TestHolder* first = PPtr<TestHolder>(firstID).Resolve();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1, first->m_Value);
    EXPECT_EQ(kDidLoadFromDisk, first->lastAwakeMode);
    EXPECT_TRUE(first->IsPersistent());
    EXPECT_TRUE(m_Manager->IsStreamLoaded("level.assets"));
    // Reading object 1 turned its references into instance ids, and that alone must not open the
    // file they point to.
    EXPECT_FALSE(m_Manager->IsStreamLoaded("shared.assets"));

    ASSERT_EQ(2u, first->m_Refs.size());
    EXPECT_EQ(2, PPtr<TestHolder>(first->m_Refs[0].GetInstanceID())->m_Value);
    EXPECT_EQ(first->m_Other, first->m_Refs[1]);
    TestHolder* shared = PPtr<TestHolder>(first->m_Other.GetInstanceID()).Resolve();
    ASSERT_NE(nullptr, shared);
    EXPECT_EQ(33, shared->m_Value);
    EXPECT_TRUE(m_Manager->IsStreamLoaded("shared.assets"));
    EXPECT_EQ(44, PPtr<TestHolder>(shared->m_Other.GetInstanceID())->m_Value);

    // Paths match ignoring case.
    EXPECT_EQ(first->m_Other.GetInstanceID(), m_Manager->ResolveInstanceIDInFile("SHARED.Assets", 3));
    EXPECT_EQ(TestHolder::kClassID, m_Manager->GetClassIDInFile("Level.assets", 2));
    // Local id 9 is not in the file's table, and -1 stands for "no such object".
    EXPECT_EQ(-1, m_Manager->GetClassIDInFile("level.assets", 9));

    // Objects 3 and 4 are loaded by now as well, but they belong to shared.assets and must not
    // appear in this set.
    std::set<int32_t> loaded;
    m_Manager->GetLoadedInstanceIDsOfFile("level.assets", loaded);
    EXPECT_EQ((std::set<int32_t>{ firstID, first->m_Refs[0].GetInstanceID() }), loaded);
}

TEST_F(PersistentManagerTest, UnloadUnusedStreamsKeepsMemoryFilesAndReopensOthersOnUse)
{
    std::vector<uint8_t> memoryFile = WriteOneHolderFile(SerializedFileFormat());
    MemorySource source(memoryFile);
    ASSERT_TRUE(m_Manager->LoadExternalStream("memory.assets", source.Blocks(), 0, source.Length()));
    EXPECT_TRUE(m_Manager->IsMemoryStream("memory.assets"));
    ASSERT_NE(nullptr, Resolve("level.assets", 1));
    // The id is taken before the unload but object 2 is not loaded, so resolving it later has to
    // open level.assets again.
    int32_t secondID = m_Manager->ResolveInstanceIDInFile("level.assets", 2);

    // The hook is set around the one call only, so the captured lines are exactly what
    // UnloadUnusedStreams prints.
    gConsoleLines.clear();
    SetConsoleHook(&CaptureConsole);
    m_Manager->UnloadUnusedStreams();
    SetConsoleHook(nullptr);
    // One file is unloaded, level.assets, and one stays, memory.assets. Nothing has opened
    // shared.assets, so it is not counted.
    EXPECT_EQ(std::vector<std::string>{ "Unloading 1 Unused Serialized files (Serialized files now loaded: 1 / Dirty serialized files: 0)\n" },
              gConsoleLines);
    EXPECT_FALSE(m_Manager->IsStreamLoaded("level.assets"));
    EXPECT_TRUE(m_Manager->IsStreamLoaded("memory.assets"));

    TestHolder* second = PPtr<TestHolder>(secondID).Resolve();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(2, second->m_Value);
    EXPECT_TRUE(m_Manager->IsStreamLoaded("level.assets"));
    EXPECT_EQ(42, Resolve("memory.assets", 1)->m_Value);

    // The blocks belong to the local source, which is destroyed before TearDown runs, so the
    // stream is unloaded while they still exist.
    m_Manager->UnloadStream("memory.assets");
    EXPECT_FALSE(m_Manager->IsMemoryStream("memory.assets"));
    EXPECT_FALSE(m_Manager->IsStreamLoaded("memory.assets"));
}

TEST_F(PersistentManagerTest, AFileAtAnOffsetOfAStreamAlignsFromItsOwnStart)
{
    // Two bytes of something else first: the file's words do not fall on the stream's words.
    std::vector<uint8_t> bytes = { 0xAB, 0xCD };
    std::vector<uint8_t> file = WriteOneHolderFile(SerializedFileFormat());
    bytes.insert(bytes.end(), file.begin(), file.end());
    MemorySource source(bytes);
    // The offset 2 skips the leading bytes, while the length passed is that of the whole stream
    // with those two bytes included.
    ASSERT_TRUE(m_Manager->LoadExternalStream("offset.assets", source.Blocks(), 2, source.Length()));
    LogCapture log;
    TestHolder* holder = Resolve("offset.assets", 1);
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(42, holder->m_Value);
    EXPECT_STREQ("first", holder->m_Name.c_str());
    // m_Small follows m_Flag, which is transferred with kAlignBytesFlag. Padding counted from the
    // stream's start instead of the file's would be off by two bytes here.
    EXPECT_EQ(3, holder->m_Small);
    EXPECT_EQ(0u, log.Count()) << (log.Count() != 0 ? log.Messages()[0] : "");
    DeleteObject(holder);
    m_Manager->UnloadStream("offset.assets");
}

TEST_F(PersistentManagerTest, AFileThatDoesNotOpenIsNotTriedAgainOnEveryUse)
{
    std::vector<uint8_t> corrupt = WriteOneHolderFile(SerializedFileFormat());
    // The count 1 is stored little-endian at byte 40, so 0x10 in the next byte makes it 0x1001, or
    // 4097 objects.
    corrupt[41] = 0x10; // an object count beyond the metadata
    m_Folder->Write("corrupt.assets", corrupt);
    LogCapture log;
    EXPECT_EQ(nullptr, m_Manager->GetSerializedFile("corrupt.assets"));
    EXPECT_EQ(nullptr, m_Manager->GetSerializedFile("corrupt.assets"));
    EXPECT_EQ(nullptr, Resolve("corrupt.assets", 1));
    // Two direct requests and one through a PPtr leave a single message, so the failure is
    // remembered and not repeated.
    EXPECT_EQ(1u, log.CountContaining("because it is corrupted")) << ::testing::PrintToString(log.Messages());
    // Unloading the unused files gives it another try: a good file written since then opens.
    m_Folder->Write("corrupt.assets", WriteOneHolderFile(SerializedFileFormat()));
    m_Manager->UnloadUnusedStreams();
    TestHolder* holder = Resolve("corrupt.assets", 1);
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(42, holder->m_Value);
}

TEST_F(PersistentManagerTest, PathTableAndIdentifiers)
{
    // With true an unknown path is added; with false it is only looked up, and -1 means it is not
    // in the table. A second spelling finds the first entry, which keeps the spelling it was added
    // with.
    int32_t index = m_Manager->InsertPathName("Folder/First.assets", true);
    EXPECT_EQ(index, m_Manager->InsertPathName("folder/first.ASSETS", true));
    EXPECT_EQ("Folder/First.assets", m_Manager->PathIDToPathName(index));
    EXPECT_EQ(-1, m_Manager->InsertPathName("unknown.assets", false));
    // A missing file still gets a file index, but nothing opens.
    EXPECT_EQ(nullptr, m_Manager->GetSerializedFile("Folder/First.assets"));
    EXPECT_FALSE(m_Manager->IsStreamLoaded("Folder/First.assets"));

    int32_t id = m_Manager->ResolveInstanceIDInFile("level.assets", 1);
    EXPECT_EQ(id, m_Manager->ResolveInstanceIDInFile("level.assets", 1));
    // Handing out an id creates no object.
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(id));
    EXPECT_EQ(0, id % 2);

    // Ids given out from here on start above the reserved low range and go up in steps of two:
    // 10002, then 10004. The id already given to object 1 stays valid, as the last lookup before
    // the ids are forgotten shows.
    m_Manager->ReserveLowInstanceIDs();
    EXPECT_EQ(10002, m_Manager->ResolveInstanceIDInFile("level.assets", 2));
    EXPECT_EQ(10004, m_Manager->ResolveInstanceIDInFile("shared.assets", 3));

    Remapper& remapper = m_Manager->GetRemapper();
    // Inside the range an id is computed from the local id: 500 + 7 * 2 = 514 for object 7 of file
    // 3. The way back is (514 - 500) / 2 = 7.
    remapper.SetPreallocatedRange(500, 520, 3);
    EXPECT_EQ(514, remapper.SerializedObjectIdentifierToInstanceID({ 3, 7 }));
    SerializedObjectIdentifier identifier;
    ASSERT_TRUE(remapper.InstanceIDToSerializedObjectIdentifier(514, identifier));
    EXPECT_TRUE((identifier == SerializedObjectIdentifier{ 3, 7 }));
    remapper.ClearPreallocatedRange();
    // The mapping lasted only as long as the range. A failed lookup also resets the identifier,
    // leaving file index -1.
    EXPECT_FALSE(remapper.InstanceIDToSerializedObjectIdentifier(514, identifier));
    EXPECT_EQ(-1, identifier.serializedFileIndex);
    EXPECT_EQ(0, remapper.SerializedObjectIdentifierToInstanceID({ -1, 7 }));

    int32_t level = m_Manager->InsertPathName("level.assets", false);
    // File 0 means the file itself, so { 0, 1 } gives the id of its object 1. Path id 0 is the
    // null reference, and file 5 lies beyond the external list of level.assets; both give 0.
    EXPECT_EQ(0, m_Manager->LocalIDToInstanceIDInFile(level, { 0, 0 }));
    EXPECT_EQ(0, m_Manager->LocalIDToInstanceIDInFile(level, { 5, 1 }));
    EXPECT_EQ(id, m_Manager->LocalIDToInstanceIDInFile(level, { 0, 1 }));

    EXPECT_FALSE(m_Manager->ForgetFileInstanceIDs("unknown.assets"));
    EXPECT_TRUE(m_Manager->ForgetFileInstanceIDs("LEVEL.assets"));
    // Once a file's ids are forgotten, the same object gets a fresh one, so ids held from before
    // no longer lead to it.
    EXPECT_NE(id, m_Manager->ResolveInstanceIDInFile("level.assets", 1));
}

TEST_F(PersistentManagerTest, DetachingAndDestroyingObjects)
{
    TestHolder* runtime = NewTestObject<TestHolder>();
    // This object came from no file, so detaching it must change nothing and leave it fit for a
    // normal delete.
    m_Manager->DetachObjectFromFile(runtime->GetInstanceID(), true);
    EXPECT_FALSE(runtime->IsPersistent());
    DeleteObject(runtime);

    TestHolder* first = Resolve("level.assets", 1);
    ASSERT_NE(nullptr, first);
    int32_t id = first->GetInstanceID();
    EXPECT_TRUE(IsObjectAvailable(id));
    // Deleting a persistent object marks it destroyed in its file and forgets its id.
    DeleteObject(first);
    EXPECT_FALSE(m_Manager->IsObjectAvailable(id));
    EXPECT_EQ(-1, m_Manager->GetClassIDInFile("level.assets", 1));
    int32_t newID = m_Manager->ResolveInstanceIDInFile("level.assets", 1);
    EXPECT_NE(id, newID);
    // The destroyed entry can still be given an id, but nothing loads through it.
    EXPECT_EQ(nullptr, PPtr<TestHolder>(newID).Resolve());

    // Unloading keeps the file entry: the object is read again under a new id.
    TestHolder* second = Resolve("level.assets", 2);
    ASSERT_NE(nullptr, second);
    int32_t secondID = second->GetInstanceID();
    UnloadObjectWithInstanceID(secondID);
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(secondID));
    EXPECT_EQ(2, Resolve("level.assets", 2)->m_Value);
}

TEST_F(PersistentManagerTest, WritingTranslatesReferencesRelativeToTheFileBeingWritten)
{
    // The file has to be open here, as its list of external references is what the translation
    // reads and extends.
    SerializedFile* level = m_Manager->GetSerializedFile("level.assets");
    ASSERT_NE(nullptr, level);
    ASSERT_EQ(1u, level->GetExternalReferenceCount());
    int32_t levelIndex = m_Manager->InsertPathName("level.assets", false);
    int32_t own = m_Manager->ResolveInstanceIDInFile("level.assets", 2);
    int32_t shared = m_Manager->ResolveInstanceIDInFile("shared.assets", 3);
    int32_t third = m_Manager->ResolveInstanceIDInFile("Third.assets", 9);

    // The pushed file is the one that references are made relative to. The results go into locals
    // and are checked after the pop, so a failing ASSERT cannot return with the file still pushed.
    m_Manager->PushLoadingFile(levelIndex);
    FileAndPathID ownPair = InstanceIDToFileAndPathID(own);
    FileAndPathID sharedPair = InstanceIDToFileAndPathID(shared);
    FileAndPathID thirdPair = InstanceIDToFileAndPathID(third);
    FileAndPathID unknownPair = InstanceIDToFileAndPathID(123456);
    int32_t thirdBack = FileAndPathIDToInstanceID({ 2, 9 });
    m_Manager->PopLoadingFile();

    // File id 0 is the file itself and n is external reference n - 1. shared.assets is external 0,
    // so it gets 1; Third.assets was not listed and is appended as external 1, so it gets 2. An
    // unknown instance id becomes the null pair (0, 0).
    EXPECT_EQ(0, ownPair.fileID);
    EXPECT_EQ(2, ownPair.pathID);
    EXPECT_EQ(1, sharedPair.fileID);
    EXPECT_EQ(3, sharedPair.pathID);
    EXPECT_EQ(2, thirdPair.fileID);
    EXPECT_EQ(9, thirdPair.pathID);
    EXPECT_EQ(0, unknownPair.fileID);
    EXPECT_EQ(0, unknownPair.pathID);
    EXPECT_EQ(third, thirdBack);
    ASSERT_EQ(2u, level->GetExternalReferenceCount());
    EXPECT_EQ("Third.assets", level->GetExternalReference(1).path);
}

TEST_F(PersistentManagerTest, ExternalPathsLeavingTheDataFolderAreRefused)
{
    TempFolder outside;
    const std::string escape = "../" + LastPathComponent(outside.Path()) + "/escape.assets";
    std::string error;
    // The target file is really written, so the null references further down do not come from a
    // missing file.
    ASSERT_TRUE(WriteDataFileFromText(kShared, outside.Path() + "/escape.assets", error)) << error;
    WriteText("inside.assets", kShared);
    ASSERT_TRUE(CreateDirectoryIfMissing(JoinPath(m_Folder->Path(), "sub")));
    // Three spellings: a relative path that climbs out, an absolute path, and one with ".." that
    // still ends inside the folder and must be accepted.
    WriteText("refs.assets", "object 1 TestHolder\n m_Refs = [ ref \"" + escape + "\" 3, ref \"" + outside.Path()
                                 + "/escape.assets\" 3, ref \"sub/../inside.assets\" 3 ]\nend\n");

    LogCapture log;
    TestHolder* holder = Resolve("refs.assets", 1);
    ASSERT_NE(nullptr, holder);
    EXPECT_EQ(1u, log.CountContaining("refers to '" + escape + "', which lies outside the data folder"));
    EXPECT_EQ(1u, log.CountContaining("refers to '" + outside.Path() + "/escape.assets', which lies outside the data folder"));
    ASSERT_EQ(3u, holder->m_Refs.size());
    EXPECT_TRUE(holder->m_Refs[0].IsNull());
    EXPECT_TRUE(holder->m_Refs[1].IsNull());
    TestHolder* inside = PPtr<TestHolder>(holder->m_Refs[2].GetInstanceID()).Resolve();
    ASSERT_NE(nullptr, inside);
    EXPECT_EQ(33, inside->m_Value);
    // A refused path must not get a file index either, or a later lookup could still reach it.
    EXPECT_EQ(-1, m_Manager->InsertPathName(escape, false));
}

TEST_F(PersistentManagerTest, PathRemapAndTheBuiltinResourcesFile)
{
    // The engine version matches nothing on purpose: the built-in resources file is exempt from
    // that check.
    WriteText("resources.bin", "engine \"some other version\"\nobject 1 TestHolder\n m_Value = 5\nend\n");
    m_Manager->SetPathRemap(kDefaultResourcesPath, JoinPath(m_Folder->Path(), "resources.bin"));
    EXPECT_EQ(JoinPath(m_Folder->Path(), "resources.bin"), m_Manager->RemapToAbsolutePath("Library/Tarnu Default Resources"));
    TestHolder* resource = Resolve("Library/Tarnu Default Resources", 1);
    ASSERT_NE(nullptr, resource);
    EXPECT_EQ(5, resource->m_Value);
    // Every hide flag in the low four bits is set on objects of this file, which the data itself
    // does not ask for.
    EXPECT_EQ(0xF, resource->GetHideFlags());

    // The remap is keyed by path ignoring case, so this call replaces the entry set above, and the
    // path resolves in the ordinary way again.
    m_Manager->SetPathRemap("LIBRARY/tarnu default resources", "");
    EXPECT_EQ(ResolvePath(kDefaultResourcesPath), m_Manager->RemapToAbsolutePath(kDefaultResourcesPath));
}
