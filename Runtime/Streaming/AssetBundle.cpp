/*
 * Turns the files of a finished web-stream download into a bundle object, finds assets in it by
 * lower-cased name, and unloads it again. CreateFromWebStream opens every stream entry in the
 * persistent manager, refuses the whole set when one file clashes or holds a forbidden class, then
 * finds or makes the bundle object and ties it to the stream. The bundle holds a reference to the
 * stream and the stream holds the bundle's instance id, so a repeated request gets the same
 * bundle. UnloadBundle needs the stream still attached, because the file names come from it.
 */
#include "Runtime/Streaming/AssetBundle.h"

#include <algorithm>
#include <set>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Streaming/AssetBundleScripting.h"
#include "Runtime/Streaming/FileStream.h"
#include "Runtime/Streaming/TarnuWebStream.h"
#include "Runtime/Utilities/AsciiLowerCase.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const int kAssetBundleHideFlags = 4;

void LogBundleError(const std::string& message)
{
    WriteLogEntry(message.c_str(), 0, "", 0, kLogModeError, 0, 0);
}

void LogBundleWarning(const std::string& message)
{
    WriteLogEntry(message.c_str(), 0, "", 0, kLogModeScriptWarning, 0, 0);
}

// CreateFromWebStream and GetBundleFiles share this test, so a stream whose files could be opened
// can also list them for unloading.
bool IsKeptInMemory(const FileStream& stream)
{
    return stream.GetKind() == kCompressedFileStreamMemory || stream.GetKind() == kUncompressedFileStream;
}

// The names of the bundle's files; false when its data is not held in memory.
bool GetBundleFiles(AssetBundle& bundle, std::vector<std::string>& paths)
{
    // A bundle without a stream, or a stream without a file stream, takes the same false path;
    // UnloadBundle reports it as already unloaded.
    TarnuWebStream* stream = bundle.GetWebStream();
    FileStream* fileStream = stream ? stream->GetFileStream() : nullptr;
    if (fileStream == nullptr || !IsKeptInMemory(*fileStream))
        return false;
    // The names are copied, so the caller's list does not depend on the stream's entries while
    // files are being closed.
    for (const FileStreamEntry& entry : fileStream->GetEntries())
        paths.push_back(entry.name);
    return true;
}
}

// One body serves writing, reading, reference remapping and type-tree building, so the order and
// names of these calls are the stored layout; changing them changes the format.
template<class TransferFunction>
void AssetInfo::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(preloadIndex, "preloadIndex");
    transfer.Transfer(preloadSize, "preloadSize");
    transfer.Transfer(asset, "asset");
}

template<class TransferFunction>
void AssetBundleScriptInfo::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(className, "className");
    transfer.Transfer(nameSpace, "nameSpace");
    transfer.Transfer(assemblyName, "assemblyName");
    transfer.TransferWithTypeString(hash, "hash", "UInt32");
}

// The field names "first" and "second" go with the "pair" that GetTypeString reports; classID and
// hash are only the names in code.
template<class TransferFunction>
void AssetBundleClassHash::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(classID, "first");
    transfer.TransferWithTypeString(hash, "second", "UInt32");
}

AssetBundle::AssetBundle(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode), m_WebStream(nullptr)
{
    SetHideFlags(kAssetBundleHideFlags);
}

AssetBundle::~AssetBundle()
{
    SetWebStream(nullptr);
}

void AssetBundle::SetWebStream(TarnuWebStream* stream)
{
    // The new reference is taken before the old one is given back: if the same stream is set
    // again, releasing first could drop its last reference. Null just detaches the current stream,
    // which is how the destructor uses it.
    if (stream)
        stream->AddRef();
    if (m_WebStream)
        m_WebStream->Release();
    m_WebStream = stream;
}

template<class TransferFunction>
void AssetBundle::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(2);
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_PreloadTable, "m_PreloadTable");
    transfer.Transfer(m_Container, "m_Container");
    // GetPathRange lowers the requested name, so the keys must be lowered as well: a stored
    // "Props/Box" is found as "props/box". Only reading does this; the other transfers leave the
    // keys as they are.
    if constexpr (TransferFunction::IsReading())
        LowerCaseKeys(m_Container);
    transfer.Transfer(m_MainAsset, "m_MainAsset");
    transfer.Transfer(m_ScriptCompatibility, "m_ScriptCompatibility");
    transfer.Transfer(m_ClassCompatibility, "m_ClassCompatibility");
}

void AssetBundle::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void AssetBundle::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void AssetBundle::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void AssetBundle::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "AssetBundle"); }

// The template body lives in this source file, so each transfer type used elsewhere needs its
// instantiation here; a new one without a line may fail to link.
template void AssetBundle::Transfer(WriteStreamTransfer&);
template void AssetBundle::Transfer(ReadStreamTransfer&);
template void AssetBundle::Transfer(ReferenceRemapTransfer&);
template void AssetBundle::Transfer(TypeTreeBuildTransfer&);

// Scans the object table of an already opened file, without creating its objects.
// CreateFromWebStream calls this while it holds the manager's lock, so that lock must allow the
// same thread to take it again.
std::string FindClassNoBundleMayCarry(const std::string& path)
{
    PersistentManager* manager = PersistentManagerInstance();
    // An empty result also covers a missing manager or a file that is not open, so it only speaks
    // for files that were opened first.
    if (manager == nullptr)
        return std::string();
    std::string forbidden;
    manager->Lock();
    if (const SerializedFile* file = manager->GetSerializedFile(path))
        for (const ObjectTableEntry& entry : file->GetObjectTable())
            if (!entry.isDestroyed && ClassRegistry::IsDerivedFrom(entry.classID, ClassID_GameManager))
            {
                // The first match is enough, since one such object rejects the file; entries
                // marked destroyed do not count. The test is on derivation, so subclasses of the
                // game manager class match too.
                forbidden = ClassRegistry::ClassIDToName(entry.classID);
                break;
            }
    manager->Unlock();
    return forbidden;
}

AssetBundle* FindAssetBundleInFile(const std::string& path)
{
    PersistentManager* manager = PersistentManagerInstance();
    if (manager == nullptr)
        return nullptr;
    const std::string forbidden = FindClassNoBundleMayCarry(path);
    if (!forbidden.empty())
    {
        LogBundleError(FormatString("The file '%s' is not read as an asset bundle because it holds a %s, which an asset bundle may not carry.",
                                    path.c_str(), forbidden.c_str()));
        return nullptr;
    }
    int32_t localID = 0;
    // Local id 1 is tried before 2, so if both held a bundle object the first would win. A file
    // with neither gives null without a message, which CreateFromWebStream treats as a bundle
    // without its own index object.
    if (manager->GetClassIDInFile(path, 1) == ClassID_AssetBundle)
        localID = 1;
    else if (manager->GetClassIDInFile(path, 2) == ClassID_AssetBundle)
        localID = 2;
    else
        return nullptr;
    return PPtr<AssetBundle>(manager->ResolveInstanceIDInFile(path, localID)).Resolve();
}

AssetBundle* AssetBundle::CreateFromWebStream(TarnuWebStream* stream, const char* url)
{
    const char* name = url ? url : "";
    PersistentManager* manager = PersistentManagerInstance();
    FileStream* fileStream = stream ? stream->GetFileStream() : nullptr;
    // Data that is not in memory (a disk cache) cannot be opened from the stream's blocks.
    if (fileStream == nullptr || manager == nullptr || !IsKeptInMemory(*fileStream))
    {
        LogBundleError("Failed to load asset bundle");
        return nullptr;
    }
    // A failed download (length, decoding or CRC) never becomes a bundle.
    if (stream->HasError())
    {
        LogBundleError(stream->GetError());
        return nullptr;
    }
    // A stream that already produced a living bundle returns it here. This must come before the
    // checks below: the bundle's files are still open, so IsStreamLoaded would refuse them as
    // duplicates.
    std::vector<FileStreamEntry>& entries = fileStream->GetEntries();
    if (!entries.empty())
        if (AssetBundle* existing = PPtr<AssetBundle>(stream->GetAssetBundleInstanceID()).Resolve())
            return existing;
    // Only the first entry's name decides whether this is a bundle: "CAB-1" passes, "level0" does
    // not. An empty entry list fails first, so entries[0] is not touched.
    if (entries.empty() ||
        !(HasPrefix(entries[0].name, "BuildPlayer-") || HasPrefix(entries[0].name, "CustomAssetBundle") || HasPrefix(entries[0].name, "CAB")))
    {
        LogBundleError("The tarnu3d file is not a valid asset bundle.");
        return nullptr;
    }

    // The lock covers the clash checks, the opening and the class scan as one step, so no other
    // thread holding to the lock can register one of these names in between. Each early return
    // below has to unlock first.
    manager->Lock();
    // All names are checked before any file is opened, so a clash on the last entry needs no
    // roll-back.
    for (const FileStreamEntry& entry : entries)
    {
        if (manager->IsStreamLoaded(entry.name))
        {
            manager->Unlock();
            LogBundleError(FormatString("The asset bundle '%s' can't be loaded because another asset bundle with the same files are already loaded", name));
            return nullptr;
        }
        // The game's own files are never replaced, whether they are open or only on disk.
        if (manager->IsGameFilePath(entry.name))
        {
            manager->Unlock();
            LogBundleError(FormatString("The asset bundle '%s' can't be loaded because its file '%s' would take the place of a file of the game's data",
                                        name, entry.name.c_str()));
            return nullptr;
        }
    }
    for (size_t index = 0; index < entries.size(); ++index)
    {
        const FileStreamEntry& entry = entries[index];
        // With three entries and a failure at index 2, the loop below closes indexes 0 and 1; the
        // failed one was not opened.
        if (!manager->LoadExternalStream(entry.name, entry.blocks, uint32_t(entry.startOffset), uint32_t(entry.endOffset)))
        {
            // The files opened before this one go too: a refused bundle leaves nothing registered.
            for (size_t opened = 0; opened < index; ++opened)
                manager->UnloadStream(entries[opened].name);
            manager->Unlock();
            LogBundleError(FormatString("The asset bundle '%s' can't be loaded because it was not built with the right version or build target.", name));
            return nullptr;
        }
    }
    // The class scan needs the object tables, so it runs only after all files are open. It still
    // comes before FindAssetBundleInFile, the first step here that resolves an object from them.
    for (const FileStreamEntry& entry : entries)
    {
        const std::string forbidden = FindClassNoBundleMayCarry(entry.name);
        if (forbidden.empty())
            continue;
        // Every file is open by now, so all of them are closed, including those already scanned.
        for (const FileStreamEntry& opened : entries)
            manager->UnloadStream(opened.name);
        manager->Unlock();
        LogBundleError(FormatString("The asset bundle '%s' can't be loaded because its file '%s' holds a %s, which an asset bundle may not carry.",
                                    name, entry.name.c_str(), forbidden.c_str()));
        return nullptr;
    }
    manager->Unlock();

    AssetBundle* bundle = FindAssetBundleInFile(entries[0].name);
    if (bundle == nullptr)
    {
        // No bundle object was found at local id 1 or 2, so an empty one stands in. It has no
        // container entries, so name lookups find nothing, but it still owns the stream and can be
        // unloaded.
        bundle = static_cast<AssetBundle*>(ProduceObjectHelper<AssetBundle>(kMemBaseObject, CreationModeDefault));
        if (bundle == nullptr)
            return nullptr;
        // Registration gives the object its instance id, so it must precede storing that id in the
        // stream.
        RegisterObjectWithNewInstanceID(bundle);
        bundle->ResetToDefaults();
        bundle->SetWebStream(stream);
        stream->SetAssetBundleInstanceID(bundle->GetInstanceID());
        bundle->PostLoadAwake(4);
        return bundle;
    }
    // Both checks run before either result is acted on, so one attempt logs class and script
    // mismatches alike.
    bool classesCompatible = bundle->CheckClassCompatibility();
    bool scriptsCompatible = bundle->CheckScriptCompatibility();
    // The stream is attached even when a check failed, because UnloadBundle below gets the file
    // names through it; without it the files would stay open.
    bundle->SetWebStream(stream);
    stream->SetAssetBundleInstanceID(bundle->GetInstanceID());
    if (!classesCompatible)
        LogBundleError(FormatString("The asset bundle '%s' couldn't be loaded because it contains run-time classes of incompatible version. Rebuild the AssetBundle to fix this error.", name));
    if (!scriptsCompatible)
        LogBundleError(FormatString("The asset bundle '%s' couldn't be loaded because it references scripts that are not compatible with the currently loaded ones. Rebuild the AssetBundle to fix this error.", name));
    if (!classesCompatible || !scriptsCompatible)
    {
        // Unloading with true also destroys the bundle object, so the pointer must not be used
        // after this call.
        UnloadBundle(bundle, true);
        return nullptr;
    }
    return bundle;
}

bool AssetBundle::CheckClassCompatibility()
{
    BuildSettings* settings = static_cast<BuildSettings*>(ManagerTable::Instance().Get(ManagerContext_BuildSettings));
    bool compatible = true;
    for (const AssetBundleClassHash& entry : m_ClassCompatibility)
    {
        // A hash of 0 means there is nothing to compare with, either because the settings are
        // missing or because they give 0 for the class, and the entry passes. Supported 0x10
        // against a stored 0x12 fails.
        uint32_t supported = settings ? settings->GetClassHash(entry.classID) : 0;
        if (supported != 0 && supported != entry.hash)
        {
            LogBundleWarning(FormatString("AssetBundle loading failed because the %s class serialization hash does not match. Supported: %08x, loading: %08x\n",
                                          ClassRegistry::ClassIDToName(entry.classID), supported, entry.hash));
            compatible = false;
        }
    }
    return compatible;
}

bool AssetBundle::CheckScriptCompatibility()
{
    AssetBundleScripting* scripting = GetAssetBundleScripting();
    bool compatible = true;
    for (const AssetBundleScriptInfo& info : m_ScriptCompatibility)
    {
        uint32_t loaded = 0;
        // Scripts that are not loaded, or a missing scripting host, are skipped and do not make
        // the bundle incompatible; only a loaded script with another hash does.
        if (scripting == nullptr || !scripting->FindScriptPropertiesHash(info.className, info.nameSpace, info.assemblyName, loaded))
            continue;
        if (loaded != info.hash)
        {
            std::string fullName = info.nameSpace.empty() ? info.className : info.nameSpace + "." + info.className;
            LogBundleWarning(FormatString("AssetBundle loading failed because the %s script serialization hash does not match. Supported: %08x, loading: %08x\n",
                                          fullName.c_str(), loaded, info.hash));
            compatible = false;
        }
    }
    return compatible;
}

AssetBundle::Range AssetBundle::GetPathRange(const std::string& name)
{
    // Several assets can share a key: "Box" and "box" both become "box" on reading, and
    // equal_range returns them together. An unknown name gives an empty range.
    return m_Container.equal_range(AsciiLowerCopy(name));
}

void AssetBundle::PreloadEntry(const AssetInfo& info)
{
    // The range comes from the data: only the part inside the table is loaded, and a range of
    // two billion entries over a table of three costs three steps.
    int64_t first = std::max<int64_t>(info.preloadIndex, 0);
    // The sum is taken in 64 bits, so a large index plus a large size cannot overflow. Index -2
    // with size 5 and a table of 10 gives first 0 and last 3; index 8 with size 5 gives 8 and 10.
    // An index past the end leaves first at or above last, and nothing is loaded.
    int64_t last = std::min<int64_t>(int64_t(info.preloadIndex) + std::max<int32_t>(info.preloadSize, 0), int64_t(m_PreloadTable.size()));
    for (int64_t index = first; index < last; ++index)
        m_PreloadTable[size_t(index)].Resolve();
}

// Appends matches to output in container order without clearing it. Entries whose asset cannot be
// resolved are passed over, and without a scripting host nothing matches.
void AssetBundle::CollectAssets(Container::iterator first, Container::iterator last, MonoObject* systemType,
                                std::vector<Object*>& output, bool single)
{
    AssetBundleScripting* scripting = GetAssetBundleScripting();
    if (scripting == nullptr)
        return;
    for (Container::iterator entry = first; entry != last; ++entry)
    {
        // The asset is resolved before its preload range, because the type test needs the object;
        // dependencies are then loaded only for entries that match.
        Object* asset = entry->second.asset.Resolve();
        if (asset == nullptr)
            continue;
        if (scripting->IsObjectOfManagedType(*asset, systemType))
        {
            PreloadEntry(entry->second);
            output.push_back(asset);
            if (single)
                return;
        }
        // A game object is also searched for a component of the requested type, so asking for a
        // component type by a prefab's name yields the component. When not single, one entry can
        // add both the object and its component.
        if (asset->GetClassID() == ClassID_GameObject)
        {
            Object* component = scripting->GetComponentOfManagedType(static_cast<Tarnu::GameObject&>(*asset), systemType);
            if (component != nullptr)
            {
                PreloadEntry(entry->second);
                output.push_back(component);
                if (single)
                    return;
            }
        }
    }
}

Object* AssetBundle::LoadAsset(const std::string& name, MonoObject* systemType)
{
    Range range = GetPathRange(name);
    std::vector<Object*> found;
    CollectAssets(range.first, range.second, systemType, found, true);
    return found.empty() ? nullptr : found[0];
}

void AssetBundle::LoadAllAssets(MonoObject* systemType, std::vector<Object*>& output)
{
    CollectAssets(m_Container.begin(), m_Container.end(), systemType, output, false);
}

// Unlike CollectAssets, no type has to be tested first, so the dependencies can be loaded before
// the asset itself.
Object* AssetBundle::LoadMainAsset()
{
    // The preload manager's bundle preload for the main asset (PreloadBundleAsset): its
    // dependencies first, unless the asset is in memory already.
    if (FindObjectWithInstanceID(m_MainAsset.asset.GetInstanceID()) == nullptr)
        PreloadEntry(m_MainAsset);
    return m_MainAsset.asset.Resolve();
}

void UnloadLoadedObjectsOfFile(const std::string& path)
{
    PersistentManager* manager = PersistentManagerInstance();
    if (manager == nullptr)
        return;
    // The ids are gathered before the object map is locked, and each is looked up again under that
    // lock; an id without a living object is skipped.
    std::set<int32_t> instanceIDs;
    manager->GetLoadedInstanceIDsOfFile(path, instanceIDs);
    LockObjectMap();
    for (int32_t instanceID : instanceIDs)
        if (Object* object = FindObjectWithInstanceIDLocked(instanceID))
            DeleteObjectUnlocked(object);
    UnlockObjectMap();
    // The ids must be forgotten last, since the list above is obtained through the same path.
    manager->ForgetFileInstanceIDs(path);
}

// Works in a fixed order: collect names, drop objects or just their ids, destroy the bundle
// object, close the files, release the stream. The integration lock spans all of it, and both
// exits release it.
void AssetBundle::UnloadBundle(AssetBundle* bundle, bool unloadAll)
{
    PreloadIntegrationLock* integration = GetPreloadIntegrationLock();
    if (integration)
        integration->AcquireIntegrationLock();
    std::vector<std::string> paths;
    if (bundle == nullptr || !GetBundleFiles(*bundle, paths))
    {
        LogBundleError("Resource file has already been unloaded.");
        if (integration)
            integration->ReleaseIntegrationLock();
        return;
    }
    // With unload-all the bundle object, loaded from its first file, goes with the file's objects;
    // its id and stream are taken first. The stream is held until the files read from its blocks
    // are closed.
    int32_t bundleID = bundle->GetInstanceID();
    TarnuWebStream* stream = bundle->GetWebStream();
    // GetBundleFiles succeeded, so the stream is not null here.
    stream->AddRef();
    PersistentManager* manager = PersistentManagerInstance();
    for (const std::string& path : paths)
    {
        if (unloadAll)
            UnloadLoadedObjectsOfFile(path);
        else if (manager)
            manager->ForgetFileInstanceIDs(path);
    }
    // The bundle object goes in both modes. It is addressed by id because with unloadAll the loop
    // above may already have destroyed it; otherwise its destructor gives back the bundle's stream
    // reference now.
    UnloadObjectWithInstanceID(bundleID);
    if (manager)
        for (const std::string& path : paths)
            manager->UnloadStream(path);
    stream->Release();
    if (integration)
        integration->ReleaseIntegrationLock();
}

AssetBundle* GetAssetBundleFromWWW(WWW& download)
{
    if (!download.IsDownloadDone())
        return nullptr;
    download.FinishStream();
    // The kind decides the cast, so a class that returns 2 from GetKind must derive from
    // CachedWWW.
    if (download.GetKind() == 2)
        return GetAssetBundleFromCachedWWW(static_cast<CachedWWW&>(download));
    return AssetBundle::CreateFromWebStream(download.GetStreamLoader(), download.GetUrl());
}

AssetBundle* GetAssetBundleFromCachedWWW(CachedWWW& download)
{
    download.FinishStream();
    WWW* inner = download.GetInnerDownload();
    // When an inner download fetched the data, the bundle is made from that download, and stays
    // null until it is done. An inner download that is itself cached is not followed; the cache
    // record below is used instead.
    if (inner != nullptr && !inner->IsCachedDownload())
        return GetAssetBundleFromWWW(*inner);
    if (AssetBundleCacheLoad* load = download.GetCacheLoad())
    {
        // The record is marked as taken before the bundle is resolved, so the mark is set even if
        // the result is null.
        load->bundleTaken = true;
        // The record holds a plain object reference, so the instance id is used to form a bundle
        // reference from it.
        return PPtr<AssetBundle>(load->bundle.GetInstanceID()).Resolve();
    }
    return nullptr;
}
