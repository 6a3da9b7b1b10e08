#pragma once
// The operation behind a managed AssetBundleCreateRequest: whatever makes a bundle in the
// background derives from it and stores the bundle here once it exists.

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Misc/AsyncOperation.h"

class AssetBundle;

class AssetBundleCreateOperation : public AsyncOperation
{
public:
    // Refers to no bundle until the bundle is made.
    const PPtr<AssetBundle>& GetAssetBundle() const { return m_AssetBundle; }

protected:
    PPtr<AssetBundle> m_AssetBundle;
};
