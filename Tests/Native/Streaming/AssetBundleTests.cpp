#include <gtest/gtest.h>

#include <memory>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Streaming/AssetBundle.h"
#include "Runtime/Streaming/AssetBundleScripting.h"
#include "Runtime/Streaming/FileStream.h"
#include "Runtime/Streaming/TarnuWebStream.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/TempFolder.h"
#include "Classes/Web/URLConnectionPump.h"
#include "Classes/Web/iPhoneWWW.h"
#include "Tests/Native/Streaming/MemoryWWW.h"
#include "Tests/Native/Support/LoopbackHTTPServer.h"
#include "Tests/Native/Streaming/WebStreamBuilder.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"
#include "Tools/DataWriter/DataFileBuilder.h"

namespace
{
// A managed type stands for an engine class id here; a script is known by its class name.
MonoObject* ManagedTypeOfClass(int classID) { return reinterpret_cast<MonoObject*>(intptr_t(classID)); }

// Answers the bundle code's scripting questions without a managed runtime. The type pointers it
// gets are class ids in disguise and must never be dereferenced.
class FakeScripting : public AssetBundleScripting
{
public:
    // Only the class name counts; the other two names are ignored. Player has the hash 0xABCD, and
    // any other script is reported as unknown by returning false without touching the hash.
    bool FindScriptPropertiesHash(const std::string& className, const std::string&, const std::string&, uint32_t& hash) override
    {
        if (className != "Player")
            return false;
        hash = 0xABCD;
        return true;
    }
    bool IsObjectOfManagedType(Object& object, MonoObject* systemType) override
    {
        // Turns the pointer back into the class id and asks the class hierarchy, so a font also
        // matches ClassID_NamedObject but not ClassID_Texture2D.
        return ClassRegistry::IsDerivedFrom(object.GetClassID(), int(reinterpret_cast<intptr_t>(systemType)));
    }
    Object* GetComponentOfManagedType(Tarnu::GameObject&, MonoObject*) override { return nullptr; }
};

// The font gets an instance id here because the bundle refers to its assets by id. The caller has
// to delete it with DeleteObject.
Font* NewFont(const char* name)
{
    Font* font = static_cast<Font*>(ProduceObjectHelper<Font>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(font);
    font->SetName(name);
    return font;
}

// What varies between the written bundles. The defaults give a bundle that loads, with no class or
// script hashes to compare.
struct BundleDescription
{
    // When false, local id 1 stays empty in the file while the fonts are still written at 2, 3 and
    // 4.
    bool withBundleObject = true;
    std::vector<AssetBundleClassHash> classes;
    std::vector<AssetBundleScriptInfo> scripts;
};

// A serialized file: the bundle object at local id 1 indexing the fonts at 2, 3 and 4.
Bytes WriteBundleFile(const BundleDescription& description)
{
    Font* first = NewFont("first");
    Font* second = NewFont("second");
    Font* dependency = NewFont("dependency");
    AssetBundle* bundle = static_cast<AssetBundle*>(ProduceObjectHelper<AssetBundle>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(bundle);
    bundle->SetName("bundle");
    // The only preload entry, at index 0, is the font "dependency". No container entry names it,
    // so it can only come in through this table.
    bundle->m_PreloadTable = {PPtr<Object>(dependency->GetInstanceID())};
    // Makes a container entry. A preloadSize of 1 covers the one entry of the preload table, and 0
    // asks for no dependencies.
    auto info = [](Font* font, int preloadSize) {
        AssetInfo asset;
        asset.preloadSize = preloadSize;
        asset.asset = PPtr<Object>(font->GetInstanceID());
        return asset;
    };
    bundle->m_Container.insert({"font", info(first, 1)});
    // Two entries share this name on purpose, and their order matters: "second" goes in first, so
    // it is the one a lookup by name has to return.
    bundle->m_Container.insert({"dup", info(second, 0)});
    bundle->m_Container.insert({"dup", info(first, 0)});
    bundle->m_Container.insert({"Upper", info(second, 0)});
    bundle->m_MainAsset = info(first, 1);
    bundle->m_ClassCompatibility = description.classes;
    bundle->m_ScriptCompatibility = description.scripts;

    DataFileBuilder builder;
    if (description.withBundleObject)
        builder.AddObject(1, *bundle);
    builder.AddObject(2, *first);
    builder.AddObject(3, *second);
    builder.AddObject(4, *dependency);
    // The bytes have to be complete before the objects are deleted below. What a test later loads
    // are new objects read from these bytes.
    Bytes bytes = builder.Write();
    // The element type is spelled out because the pointers are of different classes. The bundle
    // object is deleted here even when it was left out of the file.
    for (Object* object : std::initializer_list<Object*>{bundle, first, second, dependency})
        DeleteObject(object);
    return bytes;
}

class AssetBundleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new manager for each test, so file names registered by one test can't block a bundle
        // in the next.
        m_Manager.reset(new PathNamePersistentManager(4));
        SetAssetBundleScripting(&m_Scripting);
    }
    void TearDown() override
    {
        // The scripting object is a member of the fixture, so the global pointer to it has to be
        // cleared before the fixture goes away.
        SetAssetBundleScripting(nullptr);
        // Gives back the reference that DownloadStream took for each loader.
        for (TarnuWebStream* loader : m_Loaders)
            loader->Release();
        m_Manager.reset();
    }

    // A finished download of the files as a compressed web stream.
    TarnuWebStream* Download(const std::vector<WebStreamFile>& files, uint32_t crc = 0)
    {
        return DownloadStream(BuildWebStream(BuildWebStreamData(files)), crc);
    }

    // Takes bytes that already are a web stream, compressed or raw. The loader belongs to the
    // fixture, so tests must not release it.
    TarnuWebStream* DownloadStream(const Bytes& file, uint32_t crc = 0)
    {
        TarnuWebStream* loader = TarnuWebStream::Create(nullptr, 0, crc);
        // This reference keeps the loader alive until TearDown, even when the bundle is refused or
        // unloaded before that.
        loader->AddRef();
        m_Loaders.push_back(loader);
        loader->FeedData(file.data(), int(file.size()), 1);
        // Waits for the fed data to be worked through, so callers can ask for a bundle straight
        // away.
        loader->WaitAndUpdate();
        return loader;
    }

    // Writes, downloads and loads one bundle of one file. Each call makes a new loader, so a
    // second call with the same name is a second download and not a repeated request. Returns null
    // when the bundle is refused; otherwise the caller unloads it.
    AssetBundle* LoadBundle(const char* name = "CAB-1234", const BundleDescription& description = BundleDescription())
    {
        return AssetBundle::CreateFromWebStream(Download({{name, WriteBundleFile(description)}}), "http://host/one.tarnu3d");
    }

    std::unique_ptr<PathNamePersistentManager> m_Manager;
    FakeScripting m_Scripting;
    // In download order: the tests use the first and the last entry to reach the loader behind a
    // bundle.
    std::vector<TarnuWebStream*> m_Loaders;
};

// A lookup that found nothing gives "(null)", so the test fails with a readable mismatch instead
// of crashing.
std::string NameOf(Object* object) { return object ? object->GetName() : "(null)"; }
}

TEST_F(AssetBundleTest, AssetsAreFoundByLowerCaseNameAndType)
{
    AssetBundle* bundle = LoadBundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetHideFlags(), 4);
    EXPECT_EQ(NameOf(bundle->LoadAsset("FoNt", ManagedTypeOfClass(ClassID_Font))), "first");
    // The type asked for may be a base class of the asset's own.
    EXPECT_EQ(NameOf(bundle->LoadAsset("font", ManagedTypeOfClass(ClassID_NamedObject))), "first");
    // The name exists but its asset is a font, so a request for another type gives null just like
    // an unknown name.
    EXPECT_EQ(bundle->LoadAsset("font", ManagedTypeOfClass(ClassID_Texture2D)), nullptr);
    EXPECT_EQ(bundle->LoadAsset("missing", ManagedTypeOfClass(ClassID_Font)), nullptr);
    // Stored with upper-case letters: lowered when read, so found like the others.
    EXPECT_EQ(NameOf(bundle->LoadAsset("Upper", ManagedTypeOfClass(ClassID_Font))), "second");
    // Several entries of one name: the first in data order.
    EXPECT_EQ(NameOf(bundle->LoadAsset("DUP", ManagedTypeOfClass(ClassID_Font))), "second");

    std::vector<Object*> all;
    // Collects one result for each container entry, not for each distinct asset, so a font listed
    // under two names comes back twice.
    bundle->LoadAllAssets(ManagedTypeOfClass(ClassID_Font), all);
    std::vector<std::string> names;
    for (Object* object : all)
        names.push_back(NameOf(object));
    // The entries come sorted by lower-case name, and those of one name in the order they were
    // written. That gives dup (second, first), then font (first), then upper (second).
    EXPECT_EQ(names, (std::vector<std::string>{"second", "first", "first", "second"})); // dup x2, font, upper

    // The main asset brings its dependency (the preload table) in first.
    Object* main = bundle->LoadMainAsset();
    EXPECT_EQ(NameOf(main), "first");

    // The same download yields the same bundle however often it is asked.
    EXPECT_EQ(AssetBundle::CreateFromWebStream(m_Loaders[0], "http://host/one.tarnu3d"), bundle);
    AssetBundle::UnloadBundle(bundle, true);
}

TEST_F(AssetBundleTest, ABundleWrittenFromADescriptionLoads)
{
    // The same kind of bundle as WriteBundleFile makes, but written as text. "ref 2" points at the
    // object with local id 2, the font, from both the container and the main asset.
    const char* text = "bundle \"CAB-described\"\n"
                       "object 1 AssetBundle\n"
                       "  m_Container = [ { first = \"font\", second = { preloadIndex = 0, preloadSize = 0, asset = ref 2 } } ]\n"
                       "  m_MainAsset = { preloadIndex = 0, preloadSize = 0, asset = ref 2 }\n"
                       "end\n"
                       "object 2 Font\n"
                       "  m_Name = \"described\"\n"
                       "end\n";
    DataDescription description;
    std::string error;
    ASSERT_TRUE(ParseDataDescription(text, description, error)) << error;
    Bytes file;
    ASSERT_TRUE(BuildDataFile(description, file, error)) << error;
    // The builder's result starts with these eight characters and is already a whole web stream.
    // It therefore goes to DownloadStream as it is, where Download would wrap it a second time.
    EXPECT_EQ(std::string(file.begin(), file.begin() + 8), "TarnuRaw");
    AssetBundle* bundle = AssetBundle::CreateFromWebStream(DownloadStream(file), "file:///described.tarnu3d");
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(NameOf(bundle->LoadMainAsset()), "described");
    EXPECT_EQ(NameOf(bundle->LoadAsset("font", ManagedTypeOfClass(ClassID_Font))), "described");
    AssetBundle::UnloadBundle(bundle, true);
}

TEST_F(AssetBundleTest, DependenciesOfTheMainAssetAreLoadedWithIt)
{
    AssetBundle* bundle = LoadBundle();
    ASSERT_NE(bundle, nullptr);
    // Reading the id from the table does not load the object, which the next line confirms. Only
    // LoadMainAsset brings it in.
    int dependencyID = bundle->m_PreloadTable[0].GetInstanceID();
    EXPECT_EQ(FindObjectWithInstanceID(dependencyID), nullptr);
    bundle->LoadMainAsset();
    EXPECT_EQ(NameOf(FindObjectWithInstanceID(dependencyID)), "dependency");
    AssetBundle::UnloadBundle(bundle, true);
}

TEST_F(AssetBundleTest, RefusalsAreLoggedWithTheUrl)
{
    // Stays open for the whole test, so the counts add up over all the refusals. The later cases
    // use their own short URLs to keep messages of the same wording apart.
    LogCapture log;
    AssetBundle* first = LoadBundle();
    ASSERT_NE(first, nullptr);
    // A second download with a file of the same name.
    EXPECT_EQ(LoadBundle(), nullptr);
    EXPECT_EQ(log.CountContaining("The asset bundle 'http://host/one.tarnu3d' can't be loaded because another asset bundle with the same files are already loaded"), 1u);
    // The refused second download must leave the bundle loaded before it working.
    EXPECT_EQ(NameOf(first->LoadAsset("font", ManagedTypeOfClass(ClassID_Font))), "first");

    // Only the first entry's name is tested.
    TarnuWebStream* notBundle = Download({{"data.assets", Bytes(64, 0)}, {"CAB-late", Bytes(64, 0)}});
    // The first entry, data.assets, has no bundle name, and the CAB- name of the second does not
    // make up for it.
    EXPECT_EQ(AssetBundle::CreateFromWebStream(notBundle, "u"), nullptr);
    EXPECT_EQ(log.CountContaining("The tarnu3d file is not a valid asset bundle."), 1u);
    EXPECT_EQ(AssetBundle::CreateFromWebStream(nullptr, "u"), nullptr);
    // A null loader is refused with a message of its own.
    EXPECT_EQ(log.CountContaining("Failed to load asset bundle"), 1u);

    // A file that is not a serialized file.
    TarnuWebStream* garbage = Download({{"CABgarbage", PatternBytes(500, 1)}});
    // The name CABgarbage gets past the name test, so this refusal comes from the contents.
    EXPECT_EQ(AssetBundle::CreateFromWebStream(garbage, "g"), nullptr);
    EXPECT_EQ(log.CountContaining("The asset bundle 'g' can't be loaded because it was not built with the right version or build target."), 1u);

    // A bad second file takes the good first one with it: it can be loaded again afterwards.
    TarnuWebStream* halfGood = Download({{"CAB-good", WriteBundleFile(BundleDescription())}, {"CAB-bad", PatternBytes(500, 2)}});
    EXPECT_EQ(AssetBundle::CreateFromWebStream(halfGood, "h"), nullptr);
    EXPECT_EQ(log.CountContaining("The asset bundle 'h' can't be loaded because it was not built with the right version or build target."), 1u);
    // CAB-good can be read on its own, so it must be closed again when the second file fails. If
    // it stayed registered, the load below would be refused as already loaded.
    EXPECT_FALSE(m_Manager->IsStreamLoaded("CAB-good"));
    AssetBundle* good = LoadBundle("CAB-good");
    ASSERT_NE(good, nullptr);
    AssetBundle::UnloadBundle(good, true);

    // A download that failed its CRC check never becomes a bundle.
    TarnuWebStream* corrupted = Download({{"CAB-crc", WriteBundleFile(BundleDescription())}}, 0x12345678);
    // The file itself is a good bundle; only the expected checksum is wrong, and the loader
    // reports that before any file is registered.
    EXPECT_EQ(AssetBundle::CreateFromWebStream(corrupted, "c"), nullptr);
    EXPECT_EQ(log.CountContaining("CRC Mismatch."), 1u);
    EXPECT_FALSE(m_Manager->IsStreamLoaded("CAB-crc"));
    AssetBundle::UnloadBundle(first, true);
}

TEST_F(AssetBundleTest, ABundleFileNeverTakesThePlaceOfAGameFile)
{
    // The data folder's files, closed (as after a level load) or never opened, and the built-in
    // resources at their remapped place.
    TempFolder data("tarnu_bundle_data_");
    data.Write("mainData", Bytes(32, 0));
    data.Write("sharedassets0.assets", Bytes(32, 0));
    const std::string builtin = data.Write("builtin resources", Bytes(32, 0));
    // The names below are looked up against this folder, so it has to be set before the loads and
    // is cleared at the end of the test.
    SetWorkingFolder(data.Path());
    // The file on disk has another name than the path, so these resources are only recognised as a
    // game file by following the remap.
    m_Manager->SetPathRemap("library/tarnu default resources", builtin);
    // mainData is now a path the manager knows, while sharedassets0.assets is only a file in the
    // folder. Both have to be protected.
    m_Manager->InsertPathName("mainData", true);

    const Bytes file = WriteBundleFile(BundleDescription());
    LogCapture log;
    // The other spellings check that the comparison ignores case: MAINDATA must be refused just
    // like mainData.
    for (const char* name : { "mainData", "MAINDATA", "SharedAssets0.assets", "library/tarnu default resources", "Library/Tarnu Default Resources" })
    {
        SCOPED_TRACE(name);
        // The second message checked below does not hold the file name, so counts from an earlier
        // name would be added to it without this.
        log.Clear();
        // The clashing name is the second entry behind a good bundle file. The name test on the
        // first entry passes, and the refusal has to come from looking at all the files.
        TarnuWebStream* loader = Download({{"CAB-shadow", file}, {name, Bytes(64, 0)}});
        EXPECT_EQ(AssetBundle::CreateFromWebStream(loader, "http://host/shadow.tarnu3d"), nullptr);
        EXPECT_EQ(log.CountContaining("The asset bundle 'http://host/shadow.tarnu3d' can't be loaded because its file '" + std::string(name)
                                      + "' would take the place of a file of the game's data"), 1u);
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CAB-shadow")) << "nothing of the bundle is registered";
        EXPECT_FALSE(m_Manager->IsMemoryStream(name));

        // Registered over memory directly (a streamed download), the file is refused too.
        std::vector<FileStreamEntry>& entries = loader->GetFileStream()->GetEntries();
        // Goes around the bundle code and offers the blocks of the second entry to the manager
        // itself. The loader still holds them after the refusal above.
        EXPECT_FALSE(m_Manager->LoadExternalStream(name, entries[1].blocks, uint32_t(entries[1].startOffset), uint32_t(entries[1].endOffset)));
        EXPECT_EQ(log.CountContaining("would take the place of a file of the game's data and is not loaded."), 1u);
    }
    // A name of no game file loads.
    AssetBundle* bundle = AssetBundle::CreateFromWebStream(Download({{"CAB-own", file}}), "u");
    ASSERT_NE(bundle, nullptr);
    AssetBundle::UnloadBundle(bundle, true);
    ClearWorkingFolder();
}

// A bundle carrying a game manager (global or of a level) in any of its files is refused before
// anything of it loads, and so is a memory file holding one asked for its bundle object.
TEST_F(AssetBundleTest, ABundleCarryingAGameManagerIsRefused)
{
    struct Case
    {
        const char* managerClass;
        bool inSecondFile;
    };
    // The first two put the manager into the bundle's own file, the third into a second file that
    // the bundle object doesn't refer to.
    const Case cases[] = { { "MonoManager", false }, { "TagManager", false }, { "RenderSettings", true } };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.managerClass);
        // Local id 2 matches the "ref 2" of the main asset below, so in the one-file cases the
        // bundle points straight at the manager.
        const std::string manager = std::string("object 2 ") + c.managerClass + "\nend\n";
        const std::string text = c.inSecondFile ? "object 1 AssetBundle\nend\n"
                                                : "object 1 AssetBundle\n"
                                                  "  m_MainAsset = { preloadIndex = 0, preloadSize = 0, asset = ref 2 }\n"
                                                  "end\n" + manager;
        DataDescription description, second;
        std::string error;
        ASSERT_TRUE(ParseDataDescription(text, description, error)) << error;
        ASSERT_TRUE(ParseDataDescription(manager, second, error)) << error;
        Bytes file, secondFile;
        ASSERT_TRUE(BuildDataFile(description, file, error)) << error;
        // Built for every case, but only added to the download when the manager belongs in the
        // second file.
        ASSERT_TRUE(BuildDataFile(second, secondFile, error)) << error;
        std::vector<WebStreamFile> files = { { "CAB-manager", file } };
        if (c.inSecondFile)
            files.push_back({ "CAB-manager-2", secondFile });
        // The log must name the file that holds the manager, not the bundle's first file.
        const char* carrier = c.inSecondFile ? "CAB-manager-2" : "CAB-manager";

        LogCapture log;
        TarnuWebStream* loader = Download(files);
        EXPECT_EQ(AssetBundle::CreateFromWebStream(loader, "http://host/manager.tarnu3d"), nullptr);
        EXPECT_EQ(log.CountContaining("The asset bundle 'http://host/manager.tarnu3d' can't be loaded because its file '" + std::string(carrier)
                                      + "' holds a " + c.managerClass + ", which an asset bundle may not carry."), 1u);
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CAB-manager"));
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CAB-manager-2"));

        // The file over memory on its own, as a reader that skips the download's checks sees it.
        const FileStreamEntry& entry = loader->GetFileStream()->GetEntries().back();
        // The last entry is the carrier in every case, as the manager's file is either the only
        // one or was added last. Registering it works, since its name clashes with nothing.
        ASSERT_TRUE(m_Manager->LoadExternalStream(entry.name, entry.blocks, uint32_t(entry.startOffset), uint32_t(entry.endOffset)));
        // Null for two different reasons: CAB-manager has a bundle object but also a manager,
        // while CAB-manager-2 has no bundle object at all.
        EXPECT_EQ(FindAssetBundleInFile(entry.name), nullptr);
        EXPECT_EQ(FindClassNoBundleMayCarry(entry.name), c.managerClass);
        // With no array to fill, the call is used only for its count.
        EXPECT_EQ(Object::FindAllDerivedObjects(ClassRegistry::NameToClassID(c.managerClass), nullptr, 0), 0) << "no manager was loaded";
        // The next case uses the name CAB-manager again, which would count as already loaded
        // without this.
        m_Manager->UnloadStream(entry.name);
    }
    // A bundle of assets holds none.
    const Bytes assets = WriteBundleFile(BundleDescription());
    AssetBundle* bundle = AssetBundle::CreateFromWebStream(Download({{"CAB-assets", assets}}), "u");
    ASSERT_NE(bundle, nullptr);
    // An empty name is the answer for a file that holds no such class.
    EXPECT_EQ(FindClassNoBundleMayCarry("CAB-assets"), "");
    AssetBundle::UnloadBundle(bundle, true);
}

TEST_F(AssetBundleTest, UnloadingKeepsOrDestroysTheLoadedAssets)
{
    // Both rounds load a file named CAB-1234, so the second one also shows that the first unload
    // freed the name.
    for (bool unloadAll : {false, true})
    {
        AssetBundle* bundle = LoadBundle();
        ASSERT_NE(bundle, nullptr);
        Object* asset = bundle->LoadAsset("font", ManagedTypeOfClass(ClassID_Font));
        ASSERT_NE(asset, nullptr);
        // Both ids are taken before the unload, because afterwards the bundle's pointer, and with
        // unloadAll the asset's too, must not be used.
        int assetID = asset->GetInstanceID();
        int bundleID = bundle->GetInstanceID();
        AssetBundle::UnloadBundle(bundle, unloadAll);
        EXPECT_EQ(FindObjectWithInstanceID(bundleID), nullptr);
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CAB-1234"));
        if (unloadAll)
            EXPECT_EQ(FindObjectWithInstanceID(assetID), nullptr);
        else
        {
            // The kept asset is the same object, not a reloaded one. Nothing owns it any more, so
            // the test deletes it.
            ASSERT_EQ(FindObjectWithInstanceID(assetID), asset);
            EXPECT_STREQ(asset->GetName(), "first");
            DeleteObject(asset);
        }
    }
    LogCapture log;
    // A bundle that never came from a download. Unloading it only logs the message and leaves the
    // object alive, so it is deleted by hand below.
    AssetBundle* detached = static_cast<AssetBundle*>(ProduceObjectHelper<AssetBundle>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(detached);
    AssetBundle::UnloadBundle(detached, true);
    EXPECT_EQ(log.CountContaining("Resource file has already been unloaded."), 1u);
    EXPECT_NE(FindObjectWithInstanceID(detached->GetInstanceID()), nullptr);
    DeleteObject(detached);
}

TEST_F(AssetBundleTest, AFirstFileWithoutABundleObjectGivesAnEmptyBundle)
{
    BundleDescription description;
    description.withBundleObject = false;
    // The name also shows that a first file is accepted with this beginning and not just with CAB.
    AssetBundle* bundle = LoadBundle("CustomAssetBundle-1", description);
    ASSERT_NE(bundle, nullptr);
    EXPECT_LT(bundle->GetInstanceID(), 0);
    EXPECT_TRUE(bundle->m_Container.empty());
    EXPECT_EQ(bundle->GetWebStream(), m_Loaders.back());
    // The link goes both ways: the bundle holds the loader, while the loader remembers the bundle
    // by its instance id and not by a pointer.
    EXPECT_EQ(m_Loaders.back()->GetAssetBundleInstanceID(), bundle->GetInstanceID());
    AssetBundle::UnloadBundle(bundle, true);
}

TEST_F(AssetBundleTest, IncompatibleClassesAndScriptsUnloadTheBundle)
{
    BuildSettings* settings = static_cast<BuildSettings*>(ProduceObjectOfClass(ClassID_BuildSettings, 0, kMemManager, CreationModeDefault));
    // Font is the only class with a known hash, so a bundle's hash for another class has nothing
    // to be compared with.
    settings->m_RuntimeClassHashes = {{ClassID_Font, 0x1111}};
    // The table is global, so the entry is set to null again before the settings object is deleted
    // at the end.
    ManagerTable::Instance().Set(ManagerContext_BuildSettings, settings);

    struct Case
    {
        BundleDescription description;
        bool loads;
        // How often each kind of mismatch must be logged; 0 means that its message must not
        // appear.
        size_t classWarnings, scriptWarnings;
    };
    AssetBundleScriptInfo player{"Player", "Game", "Assembly-CSharp.dll", 0xABCD};
    AssetBundleScriptInfo stalePlayer{"Player", "Game", "Assembly-CSharp.dll", 0x9999};
    AssetBundleScriptInfo unloaded{"Ghost", "", "Assembly-CSharp.dll", 0x1};
    // The first case loads: Font matches with 0x1111, Texture2D has no known hash and Ghost is an
    // unknown script, and neither of those counts as a mismatch. In the last case both kinds are
    // logged, so a class mismatch doesn't cut the script check short.
    Case cases[] = {
        {{true, {{ClassID_Font, 0x1111}, {ClassID_Texture2D, 0x5}}, {player, unloaded}}, true, 0, 0},
        {{true, {{ClassID_Font, 0x2222}}, {}}, false, 1, 0},
        {{true, {}, {stalePlayer}}, false, 0, 1},
        {{true, {{ClassID_Font, 0x2222}}, {stalePlayer}}, false, 1, 1},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case, because the same messages come up in several of them.
        LogCapture log;
        AssetBundle* bundle = LoadBundle("CAB-compat", c.description);
        EXPECT_EQ(bundle != nullptr, c.loads);
        // Hashes are written as eight lower-case hex digits, so 0x1111 appears as 00001111.
        EXPECT_EQ(log.CountContaining("AssetBundle loading failed because the Font class serialization hash does not match. Supported: 00001111, loading: 00002222"), c.classWarnings);
        EXPECT_EQ(log.CountContaining("AssetBundle loading failed because the Game.Player script serialization hash does not match. Supported: 0000abcd, loading: 00009999"), c.scriptWarnings);
        EXPECT_EQ(log.CountContaining("contains run-time classes of incompatible version"), c.classWarnings);
        EXPECT_EQ(log.CountContaining("references scripts that are not compatible"), c.scriptWarnings);
        if (bundle)
            AssetBundle::UnloadBundle(bundle, true);
        // Either way the files are closed again.
        EXPECT_FALSE(m_Manager->IsStreamLoaded("CAB-compat"));
    }
    ManagerTable::Instance().Set(ManagerContext_BuildSettings, nullptr);
    DeleteObject(settings);
}

TEST_F(AssetBundleTest, ADownloadYieldsItsBundleOnceItIsDone)
{
    Bytes file = BuildWebStream(BuildWebStreamData({{"CAB-www", WriteBundleFile(BundleDescription())}}));
    MemoryWWW* download = new MemoryWWW();
    LogCapture log;
    // Only half the bytes and not marked as finished. Asking for the bundle now gives null and
    // logs nothing, since an unfinished download is no error.
    download->Receive(file, file.size() / 2, false);
    EXPECT_EQ(GetAssetBundleFromWWW(*download), nullptr);
    EXPECT_EQ(log.Count(), 0u);
    // The size minus its half, not the half again, so an odd size loses no byte: 7 bytes arrive as
    // 3 and 4.
    download->Receive(file, file.size() - file.size() / 2, true);
    AssetBundle* bundle = GetAssetBundleFromWWW(*download);
    ASSERT_NE(bundle, nullptr);
    // Asking again returns the same bundle instead of failing because its files are already
    // loaded.
    EXPECT_EQ(GetAssetBundleFromWWW(*download), bundle);
    EXPECT_EQ(NameOf(bundle->LoadAsset("font", ManagedTypeOfClass(ClassID_Font))), "first");
    // The bundle keeps the loader, and so its blocks, after the download is gone.
    download->Release();
    // This font was not asked for before, so it has to be read from the blocks after the download
    // object is gone.
    EXPECT_EQ(NameOf(bundle->LoadAsset("dup", ManagedTypeOfClass(ClassID_Font))), "second");
    AssetBundle::UnloadBundle(bundle, true);
}

TEST_F(AssetBundleTest, AWebStreamServedOverHTTPLoadsAsABundle)
{
    Bytes file = BuildWebStream(BuildWebStreamData({{"CAB-http", WriteBundleFile(BundleDescription())}}));
    // The server's handler holds this by reference, so it is declared before the server and
    // outlives it.
    std::string body(file.begin(), file.end());
    // The header announces the full length although the first piece carries only half of the body,
    // so the client keeps waiting for the rest.
    LoopbackHTTPServer server([&body](const RecordedHTTPRequest&) {
        // Half, a pause, then the rest: the loader takes the stream in as it arrives.
        std::string head = HTTPResponseText("200 OK", {"Content-Length: " + std::to_string(body.size())}, body.substr(0, body.size() / 2));
        return ScriptedHTTPResponse{{head, body.substr(body.size() / 2)}, 100};
    });
    iPhoneWWW* download = new iPhoneWWW(server.URL("/one.tarnu3d").c_str(), nullptr, -1, WWWHeaders(), false, 0, 0);
    // The connection only makes progress while it is pumped. The limit turns a stuck download into
    // a failed test instead of a hang.
    ASSERT_TRUE(PumpURLConnectionsUntil([&] { return download->IsDownloadDone(); }, 10.0));
    ASSERT_EQ(download->GetError(), nullptr);
    ASSERT_NE(download->GetStreamLoader(), nullptr);
    // Comes after the download is done and before the bundle is asked for, so that the stream's
    // remaining data is taken in.
    download->FinishStream();
    AssetBundle* bundle = GetAssetBundleFromWWW(*download);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(NameOf(bundle->LoadAsset("font", ManagedTypeOfClass(ClassID_Font))), "first");
    // The download goes before the bundle, which keeps what it needs of the stream itself.
    download->Release();
    AssetBundle::UnloadBundle(bundle, true);
}
