/*
 * Exercises a MonoManager from assembly selection through reload, class and method lookup to
 * serialization, against the fixture assemblies that the test environment puts into a temporary
 * Managed folder. Tests that can use the loaded assemblies go through the shared TestManager();
 * those that need another name list build a ScratchMonoManager, whose destructor hands the
 * process-wide state back. A ScriptingLogCapture has to exist before the call whose messages are
 * checked, because capturing starts in its constructor. A test that reloads the shared manager has
 * to leave it loaded, since the other tests look up classes in it.
 */
#include <mono/metadata/assembly.h>
#include <mono/metadata/mono-gc.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Scripting/ScriptingLog.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Native/Scripting/ScriptingTestSupport.h"

namespace
{
// A second manager for the tests that must not disturb the shared one; the shared one gets its
// ManagerTable slot back afterwards.
class ScratchMonoManager
{
public:
    // Sets the names and requests no load, so a test that wants to see the outcome of loading
    // calls ReloadAssembly itself.
    explicit ScratchMonoManager(std::vector<EngineString> names)
        : m_Manager(kMemManager, CreationModeDefault)
    {
        m_Manager.SetAssemblyNames(names);
    }
    // C++ destroys members after the destructor body, so m_Manager still exists while the slot is
    // switched back and the shared tables are rebuilt.
    ~ScratchMonoManager()
    {
        ManagerTable::Instance().Set(ManagerContext_MonoManager, &TestManager());
        // A failed reload of the scratch manager forgot the process-wide vtables and wrapper layout.
        TestManager().RebuildClassIDToScriptingClass();
        TestManager().PostReloadSetup();
    }
    MonoManager* operator->() { return &m_Manager; }
    MonoManager& Get() { return m_Manager; }

private:
    // Held by value: the pointer and the reference handed out above are valid only as long as this
    // wrapper.
    MonoManager m_Manager;
};
}

// The mask has one flag per name. Entry 0 is selected without regard to its file, entry 1 is left
// out even when its file exists, and from entry 2 on the flag says whether the file is in the
// Managed folder.
TEST(MonoManager, AssemblyLoadMaskSelectsEntryZeroNeverOneAndExistingLaterFiles)
{
    struct Case
    {
        std::vector<EngineString> names;
        AssemblyLoadMask expected;
    };
    // In the last case entry 0 is true although Absent.dll does not exist, entry 1 is false
    // although Entry1.dll does, entries 2 and 4 are true because their files were copied, and
    // entry 3 is false because its file is missing.
    const Case cases[] = {
        { {}, {} },
        { { "ScriptingFixtureEngine.dll" }, { true } },
        // Entry 1 exists but is never selected.
        { { "ScriptingFixtureEngine.dll", "ScriptingFixtureScripts.dll" }, { true, false } },
        { { "Absent.dll", "Entry1.dll", "ScriptingFixtureScripts.dll", "Absent.dll", "ScriptingFixtureNatives.dll" },
          { true, false, true, false, true } },
    };
    for (const Case& c : cases)
    {
        ScratchMonoManager manager(c.names);
        EXPECT_EQ(manager->BuildAssemblyLoadMask(), c.expected) << c.names.size() << " names";
    }
    // The shared list is engine, Entry1, scripts, natives, Absent: the garbage file at 1 is
    // skipped by position and the missing one at 4 by the file check.
    EXPECT_EQ(TestManager().BuildAssemblyLoadMask(), (AssemblyLoadMask{ true, false, true, true, false }));
}

// The environment has already loaded the shared manager once, so the first reload here is a
// repeated one: it logs an error and still carries out the load. The test has to end with a clean
// reload, because later tests use the same manager.
TEST(MonoManager, ReloadReportsSelectedAssembliesThatFailAndTheRepeatedReload)
{
    ScriptingLogCapture log;
    // Entry 1 is garbage and entry 4 is missing; both selected here.
    int result = TestManager().ReloadAssembly({ true, true, true, true, true });
    EXPECT_EQ(result, MonoManager::kFailedLoadingScriptAssemblies);
    EXPECT_TRUE(log.HasEntry("Reload Assembly may not be called multiple times in the player", kLogModeError));
    EXPECT_TRUE(log.HasEntry("Loading script assembly \"Managed/Absent.dll\" failed!", kLogModeScriptAssemblyLoadFailure));
    EXPECT_TRUE(log.HasEntry("Loading script assembly \"Managed/Entry1.dll\" failed!", kLogModeScriptAssemblyLoadFailure));
    // The environment wrote plain text into Entry1.dll, so the file lacks the signature that a DOS
    // header starts with. The detail goes to the console, while the log entry above names just the
    // path.
    EXPECT_NE(log.Console().find("The assembly file 'Managed/Entry1.dll' is damaged: it has no DOS header\n"
                                 "Failed loading assembly Managed/Entry1.dll\n"), std::string::npos);
    // Count ignores the mode, so zero means that no captured entry carries this message. One bad
    // neighbour does not fail a good assembly.
    EXPECT_EQ(log.Count("Loading script assembly \"Managed/ScriptingFixtureScripts.dll\" failed!"), 0);

    // The default mask reloads cleanly again, with the tables rebuilt.
    EXPECT_EQ(TestManager().ReloadAssembly(TestManager().BuildAssemblyLoadMask()), MonoManager::kAllAssembliesLoaded);
    EXPECT_NE(TestManager().ClassForClassID(ClassID_GameObject), nullptr);
    // The common class table has to agree with a fresh lookup; a pointer kept from before the
    // reload would show up here.
    EXPECT_EQ(TestManager().GetCommonClasses().engineObject, TestManager().GetEngineClass("Object", true));
}

// Entry 0 is selected by the mask although its file is absent, so its load fails and the result is
// kEngineAssemblyMissing rather than the general script failure.
TEST(MonoManager, MissingEngineAssemblyGivesEmptyTables)
{
    ScriptingLogCapture log;
    ScratchMonoManager manager({ "Absent.dll", "Entry1.dll", "ScriptingFixtureScripts.dll" });
    EXPECT_EQ(manager->ReloadAssembly(manager->BuildAssemblyLoadMask()), MonoManager::kEngineAssemblyMissing);
    EXPECT_EQ(manager->GetEngineImage(), nullptr);
    // The file of entry 2 exists and the mask selects it, yet no image may be left for it once the
    // engine assembly is missing.
    EXPECT_EQ(manager->GetAssemblyImage(2), nullptr);
    EXPECT_EQ(manager->GetClassIDTableSize(), 0u);
    EXPECT_EQ(manager->GetEngineClass("Object", true), nullptr);
    // This function takes no manager argument. With empty tables it has to give null rather than
    // an object of some fallback class.
    EXPECT_EQ(NewManagedObjectForClassID(ClassID_GameObject), nullptr);
    EXPECT_TRUE(log.HasEntry("Loading script assembly \"Managed/Absent.dll\" failed!", kLogModeScriptAssemblyLoadFailure));
}

// The reload hands the data folder to managed code with a slash appended; the folder name made by
// mkdtemp has none, so the expected text adds it.
TEST(MonoManager, ReloadGivesStackTraceUtilityTheProjectFolder)
{
    MonoObject* folder = nullptr;
    MonoClassField* field = mono_class_get_field_from_name(FixtureClass("TarnuEngine", "StackTraceUtility"), "ProjectFolder");
    mono_field_static_get_value(mono_class_vtable(mono_domain_get(), FixtureClass("TarnuEngine", "StackTraceUtility")), field, &folder);
    EXPECT_EQ(ManagedToString(folder), TestDataFolder() + "/");
}

TEST(MonoManager, ClassAndMethodLookups)
{
    ScriptingLogCapture log;
    MonoManager& manager = TestManager();
    // The core library comes first, then the images in order.
    EXPECT_EQ(manager.FindClass("System", "String"), mono_get_string_class());
    EXPECT_NE(manager.FindClass("ScriptingFixtures", "Targets"), nullptr);
    EXPECT_EQ(manager.FindClass("ScriptingFixtures", "Nowhere"), nullptr);

    // The second argument silences the error for a missing class. It does not change the result,
    // which is null either way.
    EXPECT_NE(manager.GetEngineClass("GameObject", false), nullptr);
    EXPECT_EQ(manager.GetEngineClass("Nowhere", true), nullptr);
    // This check has to stand before the next lookup: the silent miss must leave the log empty,
    // and the same miss with false then writes the error.
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(manager.GetEngineClass("Nowhere", false), nullptr);
    EXPECT_TRUE(log.HasEntry("Mono Class Nowhere couldn't be found! This might lead to random crashes later on!", kLogModeError));

    EXPECT_NE(manager.GetEngineMethod("StackTraceUtility", "SetProjectFolder"), nullptr);
    EXPECT_EQ(manager.GetEngineMethod("StackTraceUtility", "Nothing"), nullptr);
    EXPECT_TRUE(log.HasEntry("Mono Class StackTraceUtility and method Nothing couldn't be found! This might lead to random crashes later on!",
                             kLogModeError));

    // TarnuEditor serves only when TarnuEngine has no class of the name.
    EXPECT_NE(FindMethodInEngineNamespaces("EditorOnly", "Answer"), nullptr);
    EXPECT_EQ(FindMethodInEngineNamespaces("StackTraceUtility", "Answer"), nullptr);
    EXPECT_NE(FindMethodInEngineNamespaces("StackTraceUtility", "SetProjectFolder"), nullptr);
}

TEST(MonoManager, FindClassInAssemblyByEntryNameOrDisplayName)
{
    MonoManager& manager = TestManager();
    // The same class and namespace are asked for in two listed assemblies. Only the scripts
    // assembly has the class, so the natives lookup must give null instead of searching on through
    // the other images.
    ScriptingClass* targets = manager.FindClassInAssembly("Targets", "ScriptingFixtures", "ScriptingFixtureScripts.dll");
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(manager.FindClassInAssembly("Targets", "ScriptingFixtures", "ScriptingFixtureNatives.dll"), nullptr);
    // A name outside the list resolves through the runtime's loaded assemblies.
    char* displayName = mono_stringify_assembly_name(mono_assembly_get_name(mono_image_get_assembly(mono_class_get_image(targets))));
    // The display name is the full identity with version, culture and key token, which equals no
    // entry of the list, and still leads to the same class pointer.
    EXPECT_EQ(manager.FindClassInAssembly("Targets", "ScriptingFixtures", displayName), targets);
    // The string was allocated by mono, so mono_free releases it.
    mono_free(displayName);
    EXPECT_EQ(manager.FindClassInAssembly("Targets", "ScriptingFixtures", "NoSuchAssembly"), nullptr);

    EXPECT_EQ(manager.GetAssemblyIndexFromAssemblyName("ScriptingFixtureNatives.dll"), 3);
    // This differs from entry 4, Absent.dll, only in the case of the extension, and gives -1
    // rather than 4.
    EXPECT_EQ(manager.GetAssemblyIndexFromAssemblyName("Absent.DLL"), -1);
    EXPECT_EQ(manager.GetAssemblyIndexFromImage(mono_class_get_image(targets)), 2);
    // FindClass searches the core library too, but that is no entry of the list and so has no
    // index.
    EXPECT_EQ(manager.GetAssemblyIndexFromImage(mono_get_corlib()), -1);
}

TEST(MonoManager, SerializedScriptSetAndAssemblyNamesRoundTrip)
{
    ScratchMonoManager source({ "A.dll", "B.dll" });
    // The set sorts the ids, so 4, 8, 2 are written as 2, 4, 8.
    source->GetScripts() = { 4, 8, 2 };
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer write(0);
    write.SetWriter(writer);
    source->WriteSerialized(write);
    // The bytes are inspected only after Finish has reported success.
    ASSERT_TRUE(write.Finish());
    // Count 3, then (id, 0) pairs in ascending order, then the names.
    ASSERT_GE(bytes.size(), 28u);
    const int32_t* words = reinterpret_cast<const int32_t*>(bytes.data());
    EXPECT_EQ(words[0], 3);
    EXPECT_EQ(words[1], 2);
    EXPECT_EQ(words[3], 4);
    EXPECT_EQ(words[5], 8);

    ScratchMonoManager target({});
    // The old id shows that reading replaces the set: a merge would leave 100 beside 2, 4 and 8.
    target->GetScripts() = { 100 };
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer read;
    read.SetReader(reader, 0, bytes.size());
    target->ReadSerialized(read);
    read.Finish();
    EXPECT_EQ(target->GetScripts(), (std::set<int32_t>{ 2, 4, 8 }));
    ASSERT_EQ(target->GetAssemblyNames().size(), 2u);
    EXPECT_EQ(target->GetAssemblyNames()[1], "B.dll");
}

TEST(MonoManager, RegisteredClassAndSerializedLayout)
{
    const ClassInfo* info = ClassRegistry::Find(ClassID_MonoManager);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, "MonoManager");
    EXPECT_EQ(ClassRegistry::BaseClassID(ClassID_MonoManager), ClassID_GlobalGameManager);
    EXPECT_NE(info->factory, nullptr);

    ScratchMonoManager manager({});
    TypeTree tree;
    // The tree is built from a live manager, here one with no scripts and no names. The element
    // nodes must appear all the same, since the tree describes the layout and not the contents.
    TypeTreeBuildTransfer transfer(tree, 0, &manager.Get(), sizeof(MonoManager));
    manager->BuildTypeTree(transfer);
    EXPECT_EQ(tree.m_Version, 2);
    struct Field
    {
        const char* path;
        const char* type;
    };
    // Paths are joined with dots. A container has an Array node, and the data node below it
    // describes one element.
    for (Field field : { Field{ "m_Scripts", "set" }, Field{ "m_Scripts.Array.data", "PPtr<MonoScript>" },
                         Field{ "m_Scripts.Array.data.m_PathID", "SInt32" }, Field{ "m_AssemblyNames", "vector" },
                         Field{ "m_AssemblyNames.Array.data", "string" } })
    {
        const TypeTree* node = FindTypeTreeChildByPath(tree, field.path);
        // A fatal check, because the next line dereferences the node.
        ASSERT_NE(node, nullptr) << field.path;
        EXPECT_EQ(std::string(node->m_Type.c_str()), field.type) << field.path;
    }
}

// A file counts when its folder is exactly a runtime path: Managed/Game.dll passes,
// Managed/Sub/Game.dll does not. Game.dll is never created, so the path alone decides.
TEST(ScriptingRuntime, PlatformAssembliesLieDirectlyInARuntimeFolder)
{
    ScriptingLogCapture log;
    const std::string managed = JoinPath(TestDataFolder(), "Managed");
    ASSERT_EQ(GetScriptingRuntimePaths(), (std::vector<std::string>{ managed }));
    // Backslashes have to count as separators as well.
    std::string backslashed = managed + "\\Game.dll";
    EXPECT_TRUE(IsPlatformAssembly((managed + "/Game.dll").c_str()));
    EXPECT_TRUE(IsPlatformAssembly(backslashed.c_str()));
    EXPECT_FALSE(IsPlatformAssembly((managed + "/Sub/Game.dll").c_str()));
    EXPECT_FALSE(IsPlatformAssembly("/usr/lib/mono/4.5/System.dll"));
    EXPECT_NE(log.Console().find("Platform assembly: " + managed + "/Game.dll (this message is harmless)\n"), std::string::npos);
    EXPECT_NE(log.Console().find("Non platform assembly: /usr/lib/mono/4.5/System.dll (this message is harmless)\n"), std::string::npos);
}

// The counter of the highest generation rises by exactly one. Under a generational collector, a
// collection of just the young objects would leave it unchanged.
TEST(ScriptingRuntime, ThePlayersCollectionAfterALevelLoadIsAFullOne)
{
    const int generation = mono_gc_max_generation();
    const int before = mono_gc_collection_count(generation);
    SubsystemHooks playerHooks;
    playerHooks.CollectManagedHeap();
    EXPECT_EQ(before + 1, mono_gc_collection_count(generation));
}
