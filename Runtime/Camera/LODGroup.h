#pragma once
// LODGroup: up to eight levels of detail, each a screen-relative height threshold and the
// renderers that make up the level. While its game object is active the group is registered
// with the LODGroupManager (a disabled group at the reserved index 0, which hides its renderers)
// and claims its renderers: each renderer's scene node carries the group index and the bits of
// the levels that list it.

#include <cstdint>
#include <vector>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Math/Vector3.h"

class Renderer;

// One renderer reference of a level.
struct LODRenderer
{
    int32_t renderer = 0; // instance id of a Renderer

    static const char* GetTypeString() { return "LODRenderer"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

struct LOD
{
    float screenRelativeHeight = 0.0f;
    std::vector<LODRenderer> renderers;

    LOD() = default;
    explicit LOD(float height) : screenRelativeHeight(height) {}
    static const char* GetTypeString() { return "LOD"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

class LODGroup : public Tarnu::Component
{
public:
    static constexpr int kClassID = ClassID_LODGroup;
    enum { kMaxLODLevels = 8 };

    LODGroup(MemoryLabel label, ObjectCreationMode mode);
    ~LODGroup() override;

    void PostLoadAwake(int mode) override;
    // Cuts the levels to eight.
    void CheckConsistency() override;
    void ResetToDefaults() override;
    // Appends three levels of heights 0.6, 0.3 and 0.1 without renderers.
    void ContextualReset() override;
    void HandleDeactivation(int mode) override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    void Register();
    void Unregister();
    // Stores the index and writes it into the scene node of every claimed renderer.
    void SetManagerIndex(int index);
    int GetManagerIndex() const { return m_ManagerIndex; }
    // Called by a renderer that goes away.
    void RemoveRenderer(Renderer& renderer);
    // The manager index and the bits of the levels that list the renderer.
    void GetIndexAndMask(const Renderer& renderer, int& index, uint32_t& mask) const;
    // Message "OnTransformChanged": the record's reference point, and the size on a scale change.
    void TransformChanged(int changeMask);

    // The group's transform applied to the local reference point, and m_Size times the largest
    // absolute component of its lossy world scale.
    Vector3f GetWorldReferencePoint();
    float GetWorldSize();

    const std::vector<LOD>& GetLODs() const { return m_LODs; }
    void SetLODs(const std::vector<LOD>& lods) { m_LODs = lods; }
    float GetScreenRelativeTransitionHeight() const { return m_ScreenRelativeTransitionHeight; }
    void SetScreenRelativeTransitionHeight(float height) { m_ScreenRelativeTransitionHeight = height; }
    float GetSize() const { return m_Size; }
    void SetSize(float size) { m_Size = size; }
    bool GetEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    void SetLocalReferencePoint(const Vector3f& point) { m_LocalReferencePoint = point; }
    const std::vector<Renderer*>& GetRegisteredRenderers() const { return m_RegisteredRenderers; }

    // Class callbacks: the "OnTransformChanged" handler and the manager.
    static void InitializeClass();
    static void CleanupClass();

private:
    Vector3f m_LocalReferencePoint;
    float m_Size;
    std::vector<LOD> m_LODs;
    int m_ManagerIndex;
    bool m_Enabled;
    float m_ScreenRelativeTransitionHeight;
    std::vector<Renderer*> m_RegisteredRenderers;
};
