#pragma once
// The scripting host's side of asset bundles (Runtime/Streaming/AssetBundleScripting.h): scripts by
// identity and the managed type tests of bundle loads. Installed by InitializeScriptingRuntime.

#include "Runtime/Streaming/AssetBundleScripting.h"

class MonoAssetBundleScripting : public AssetBundleScripting
{
public:
    bool FindScriptPropertiesHash(const std::string& className, const std::string& nameSpace, const std::string& assemblyName,
                                  uint32_t& hash) override;
    bool IsObjectOfManagedType(Object& object, MonoObject* systemType) override;
    Object* GetComponentOfManagedType(Tarnu::GameObject& gameObject, MonoObject* systemType) override;
};

MonoAssetBundleScripting& GetMonoAssetBundleScripting();
