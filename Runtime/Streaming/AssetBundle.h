#pragma once
// An asset bundle: the serialized files delivered by one web-stream download, and the object that
// indexes the assets inside them by lower-case name. The bundle keeps a reference to the loader
// whose memory blocks hold its files; the loader remembers the bundle's instance id.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Runtime/Streaming/WWW.h"

typedef struct _MonoObject MonoObject;
class TarnuWebStream;

struct AssetInfo
{
    int32_t preloadIndex = 0; // first entry of the preload table that belongs to the asset
    int32_t preloadSize = 0;  // consecutive entries (0 = none)
    PPtr<Object> asset;

    static const char* GetTypeString() { return "AssetInfo"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

struct AssetBundleScriptInfo
{
    std::string className;
    std::string nameSpace; // empty for the global namespace
    std::string assemblyName;
    uint32_t hash = 0;     // serialization-layout hash when the bundle was built

    static const char* GetTypeString() { return "AssetBundleScriptInfo"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// (class id, serialization-layout hash when the bundle was built), serialized as a "pair".
struct AssetBundleClassHash
{
    int32_t classID = 0;
    uint32_t hash = 0;

    static const char* GetTypeString() { return "pair"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

class AssetBundle : public NamedObject
{
public:
    static constexpr int kClassID = ClassID_AssetBundle;
    // Names compared byte-wise; equal names keep their insertion order.
    typedef std::multimap<std::string, AssetInfo> Container;
    typedef std::pair<Container::iterator, Container::iterator> Range;

    AssetBundle(MemoryLabel label, ObjectCreationMode mode);
    // Gives the web-stream reference back.
    ~AssetBundle() override;

    bool QueryClassFlag() const override { return true; }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // The bundle of a finished download's web stream; every refusal is logged with the URL.
    static AssetBundle* CreateFromWebStream(TarnuWebStream* stream, const char* url);
    // Unloads the bundle's files: with unloadAll the objects loaded from them are destroyed too,
    // without it they stay in memory without a file.
    static void UnloadBundle(AssetBundle* bundle, bool unloadAll);

    // Each check logs one warning per mismatch; false when any was found.
    bool CheckClassCompatibility();
    bool CheckScriptCompatibility();

    // Entries stored under the lower-cased (ASCII) name; stored names are lowered when read.
    Range GetPathRange(const std::string& name);
    Range GetAllRange() { return Range(m_Container.begin(), m_Container.end()); }
    // The first asset under the lower-cased name whose managed type matches, or null.
    Object* LoadAsset(const std::string& name, MonoObject* systemType);
    void LoadAllAssets(MonoObject* systemType, std::vector<Object*>& output);
    // The main asset after its preload (also the bundle's GetMainAsset).
    Object* LoadMainAsset();
    // The search shared by LoadAsset and LoadAllAssets; with single it stops at the first match.
    void CollectAssets(Container::iterator first, Container::iterator last, MonoObject* systemType,
                       std::vector<Object*>& output, bool single);
    // Loads the entry's dependencies (its range of the preload table; the named or main asset's
    // preload, PreloadNamedOrMainAsset, is this for one entry).
    void PreloadEntry(const AssetInfo& info);

    TarnuWebStream* GetWebStream() const { return m_WebStream; }
    // Holds one reference to the stream.
    void SetWebStream(TarnuWebStream* stream);

    std::vector<AssetBundleScriptInfo> m_ScriptCompatibility;
    std::vector<AssetBundleClassHash> m_ClassCompatibility;
    std::vector<PPtr<Object>> m_PreloadTable;
    AssetInfo m_MainAsset;
    Container m_Container;

private:
    TarnuWebStream* m_WebStream;
};

// The bundle object stored at local id 1 or 2 of the serialized file at the path, or null (logged
// when the file holds a class no bundle may carry).
AssetBundle* FindAssetBundleInFile(const std::string& path);
// The registered name of the first class in the file that an asset bundle may not carry: a game
// manager, global or of a level, whose load would take the place of the game's own (the scripting
// manager's reloads the script assemblies). Empty when there is none.
std::string FindClassNoBundleMayCarry(const std::string& path);
// Destroys every object loaded from the file, then forgets the file's instance ids.
void UnloadLoadedObjectsOfFile(const std::string& path);

// A download of kind 2 (asset-bundle caching): a finish step, an optional inner download that
// fetches the data, and an optional record of a bundle loaded from the cache.
struct AssetBundleCacheLoad
{
    PPtr<Object> bundle;
    bool bundleTaken = false;
};

class CachedWWW : public WWW
{
public:
    CachedWWW() : WWW(true, 0, 0) {}
    int GetKind() override { return 2; }
    // Null when the data came from the cache.
    virtual WWW* GetInnerDownload() = 0;
    // Null when nothing was loaded from the cache.
    virtual AssetBundleCacheLoad* GetCacheLoad() = 0;
};

// The bundle of a finished download; null (no message) while it is not done.
AssetBundle* GetAssetBundleFromWWW(WWW& download);
AssetBundle* GetAssetBundleFromCachedWWW(CachedWWW& download);
