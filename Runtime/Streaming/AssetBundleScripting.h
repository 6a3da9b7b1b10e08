#pragma once
// What asset bundles need of the scripting host: the script compatibility lookup and the managed
// type tests of asset searches. The host installs its implementation at start-up; without one no
// script is loaded and no asset matches a managed type.

#include <cstdint>
#include <string>

typedef struct _MonoObject MonoObject;
class Object;
namespace Tarnu { class GameObject; }

class AssetBundleScripting
{
public:
    virtual ~AssetBundleScripting() = default;
    // The properties hash of the loaded script with that identity; false when none is loaded (one
    // call for the script lookup and its hash, ScriptingManager::FindScriptByName and
    // MonoScript::GetPropertiesHash; the warning builds the full class name, GetFullClassName).
    virtual bool FindScriptPropertiesHash(const std::string& className, const std::string& nameSpace,
                                          const std::string& assemblyName, uint32_t& hash) = 0;
    // The object's managed counterpart (created on first use) is of the System.Type or derives from it.
    virtual bool IsObjectOfManagedType(Object& object, MonoObject* systemType) = 0;
    // The engine object of the game object's first component of the System.Type, or null (the
    // component's engine object, EngineObjectOfManagedComponent, comes with it).
    virtual Object* GetComponentOfManagedType(Tarnu::GameObject& gameObject, MonoObject* systemType) = 0;
};

void SetAssetBundleScripting(AssetBundleScripting* scripting);
AssetBundleScripting* GetAssetBundleScripting();

// The preload manager's integration lock, held while a bundle is unloaded so that no background
// load is integrated meanwhile. The player core installs its preload manager; without one no
// background load exists and there is nothing to exclude.
class PreloadIntegrationLock
{
public:
    virtual ~PreloadIntegrationLock() = default;
    // Keeps the preload manager moving while the lock is taken by its integration.
    virtual void AcquireIntegrationLock() = 0;
    virtual void ReleaseIntegrationLock() = 0;
};

void SetPreloadIntegrationLock(PreloadIntegrationLock* lock);
PreloadIntegrationLock* GetPreloadIntegrationLock();
