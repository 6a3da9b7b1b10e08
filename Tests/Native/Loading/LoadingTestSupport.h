#pragma once
// Shared pieces of the loading tests: the engine started once per process through its own start
// sequence, stand-ins for the classes whose subsystems have not landed (managers, textures,
// materials, renderers, lightmap settings), recording subsystem hooks, a temporary data folder
// written through the data writer, and clean-up between tests (Tests/Native/Support).

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Serialize/PathNamePersistentManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/EngineString.h"
#include "Tests/Native/Support/ConsoleCapture.h"
#include "Tests/Native/Support/DataFolderTest.h"
#include "Tests/Native/Support/LogCapture.h"

// Every post-load awake of a stand-in: "<class name>:<instance id>:<mode>".
std::vector<std::string>& AwakeLog();

class StandInAsset;
// Run by every stand-in asset's threaded post-load step (on the loading thread) while set.
std::function<void(StandInAsset&)>& ThreadedAwakeHook();

// A manager of a class whose code lives elsewhere: one value field.
template<class Base>
class StandInManager : public Base
{
public:
    StandInManager(MemoryLabel label, ObjectCreationMode mode) : Base(label, mode) {}
    int QueryClassID() const override { return m_ClassID; }
    void PostLoadAwake(int mode) override;
    void WriteSerialized(WriteStreamTransfer& transfer) override { Transfer(transfer); }
    void ReadSerialized(ReadStreamTransfer& transfer) override { Transfer(transfer); }
    void RemapReferences(ReferenceRemapTransfer& transfer) override { Transfer(transfer); }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override { transfer.TransferRoot(*this, this->ClassName()); }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Value, "m_Value");
        transfer.Transfer(m_LightmapsMode, "m_LightmapsMode");
        transfer.Transfer(m_Lightmaps, "m_Lightmaps");
    }

    int m_ClassID = 0;
    int32_t m_Value = 0;
    // Used by the LightmapSettings stand-in.
    int32_t m_LightmapsMode = 0;
    std::vector<PPtr<Object>> m_Lightmaps;
};
typedef StandInManager<GlobalGameManager> StandInGlobalManager;
typedef StandInManager<LevelGameManager> StandInLevelManager;

// An asset (texture, material, mesh): a name, a size and references to other objects.
class StandInAsset : public EditorExtension
{
public:
    StandInAsset(MemoryLabel label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    int QueryClassID() const override { return m_ClassID; }
    const char* GetName() const override { return m_Name.c_str(); }
    void SetName(const char* name) override { m_Name = name; }
    void PostLoadAwake(int mode) override;
    void PostLoadAwakeThreaded() override;
    void WriteSerialized(WriteStreamTransfer& transfer) override { Transfer(transfer); }
    void ReadSerialized(ReadStreamTransfer& transfer) override { Transfer(transfer); }
    void RemapReferences(ReferenceRemapTransfer& transfer) override { Transfer(transfer); }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override { transfer.TransferRoot(*this, ClassName()); }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Name, "m_Name");
        transfer.Transfer(m_Width, "m_Width");
        transfer.Transfer(m_Height, "m_Height");
        transfer.Transfer(m_Refs, "m_Refs");
    }

    int m_ClassID = 0;
    EngineString m_Name;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    std::vector<PPtr<Object>> m_Refs;
};

// A component (renderer, script, any other): references, a value and a lightmap index.
class StandInComponent : public Tarnu::Component
{
public:
    StandInComponent(MemoryLabel label, ObjectCreationMode mode) : Tarnu::Component(label, mode) {}
    int QueryClassID() const override { return m_ClassID; }
    void PostLoadAwake(int mode) override;
    void WriteSerialized(WriteStreamTransfer& transfer) override { Transfer(transfer); }
    void ReadSerialized(ReadStreamTransfer& transfer) override { Transfer(transfer); }
    void RemapReferences(ReferenceRemapTransfer& transfer) override { Transfer(transfer); }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override { transfer.TransferRoot(*this, ClassName()); }
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        Tarnu::Component::Transfer(transfer);
        transfer.Transfer(m_Value, "m_Value");
        transfer.Transfer(m_LightmapIndex, "m_LightmapIndex");
        transfer.Transfer(m_Refs, "m_Refs");
    }

    int m_ClassID = 0;
    int32_t m_Value = 0;
    int32_t m_LightmapIndex = 255;
    std::vector<PPtr<Object>> m_Refs;
};

// Class ids of the stand-in component classes registered where no code exists.
enum { kStandInComponentClassID = ClassID_MeshRenderer, kOtherStandInComponentClassID = ClassID_MeshFilter };

// Records the hook calls ("FlushCulling", "Draw:<x>,<y>,<w>,<h>:<r>") and answers the lightmap and
// cursor queries from the stand-ins.
class RecordingHooks : public SubsystemHooks
{
public:
    std::vector<std::string> calls;
    float mouseX = 0.0f;
    float mouseY = 0.0f;

    void FlushCulling() override { calls.push_back("FlushCulling"); }
    void ClearTextLayoutCache() override { calls.push_back("ClearTextLayoutCache"); }
    void ClearGUILayoutCaches() override { calls.push_back("ClearGUILayoutCaches"); }
    void ReleaseAllRenderTextureSurfaces() override { calls.push_back("ReleaseAllRenderTextureSurfaces"); }
    void InvalidateGfxStateCache() override { calls.push_back("InvalidateGfxStateCache"); }
    void CollectManagedHeap() override { calls.push_back("CollectManagedHeap"); }
    void PrepareSceneForCulling() override { calls.push_back("PrepareSceneForCulling"); }
    void CreateFallbackErrorShader() override { calls.push_back("CreateFallbackErrorShader"); }
    int GetLightmapsMode(Object& settings) override;
    int GetLightmapCount(Object& settings) override;
    void AppendLightmaps(Object& current, Object& loaded) override;
    int GetLightmapIndex(Object& renderer) override;
    void SetLightmapIndex(Object& renderer, int index) override;
    void GetMousePosition(float& x, float& y) override { x = mouseX; y = mouseY; }
    void GetTextureDataSize(Object& texture, int& width, int& height) override;
    void SaveDeviceMatrices() override { calls.push_back("SaveDeviceMatrices"); }
    void LoadFullWindowPixelMatrix() override { calls.push_back("LoadFullWindowPixelMatrix"); }
    void DrawGUITextureWhole(const Rectf& rect, Object& texture, const ColorRGBAf& color) override;
    void RestoreDeviceMatrices() override { calls.push_back("RestoreDeviceMatrices"); }
};
RecordingHooks& TestHooks();

// A fresh data folder with the awake log and the hook calls emptied.
class LoadingTest : public DataFolderTest
{
protected:
    void SetUp() override;

    Object* Resolve(const std::string& path, int localID);
};

// A registered object of the class with a new run-time id.
Object* NewObjectOfClass(int classID);
// A game object with a real Transform and the components of the given classes.
Tarnu::GameObject* NewSceneObject(const char* name, std::initializer_list<int> componentClassIDs = {});
// Parents the child's transform under the parent's, without touching world poses.
void SetParent(Tarnu::GameObject& child, Tarnu::GameObject& parent);
template<class T>
T* FindComponent(Tarnu::GameObject& gameObject, int classID)
{
    return static_cast<T*>(gameObject.FindComponentExact(classID));
}
int LiveObjectCount();
