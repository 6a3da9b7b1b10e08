#pragma once
// HaloManager: the level manager that keeps one record per light halo (the lights fill them in)
// and draws them all for a camera as one strip of camera-facing sprites in camera space when the
// render loop reaches queue 3000. Halos are drawn only while the process-wide halo material exists.
// Main thread only.

#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Camera/LightDecorations.h"
#include "Runtime/Camera/Renderable.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"

namespace Tarnu
{
class Material;
}

struct Halo
{
    Vector3f position;
    ColorRGBA32 color;
    float size;
    int handle;
    uint32_t layerMask;
};

class HaloManager : public LevelGameManager, public Renderable, public HaloRegistry
{
public:
    static constexpr int kClassID = ClassID_HaloManager;
    // Halos looked at per frame: the most one dynamic-buffer chunk of 21 vertices each holds.
    static constexpr int kMaxHalos = 3120;
    static constexpr int kVerticesPerHalo = 21;
    static constexpr int kRenderQueue = 3000;

    HaloManager(MemoryLabel label, ObjectCreationMode mode) : LevelGameManager(label, mode) {}
    // Leaves the render manager (when it still exists) and the lights.
    ~HaloManager() override;
    int QueryClassID() const override { return kClassID; }
    // Joins the render manager at queue 3000 and becomes the lights' halo registry.
    void PostLoadAwake(int mode) override;

    // Handles start at 1 and are one more than the last record's.
    int AddHalo() override;
    // An unknown handle changes nothing.
    void UpdateHalo(int handle, const Vector3f& position, const ColorRGBA32& color, float size, uint32_t layerMask) override;
    void DeleteHalo(int handle) override;
    const std::vector<Halo>& GetHalos() const { return m_Halos; }

    void RenderRenderable(bool replacementActive) override;

private:
    std::vector<Halo> m_Halos;
};

// The manager of the loaded level, or null.
HaloManager* GetHaloManager();
// The material the halos are drawn with (null: halos stay invisible); not owned.
void SetHaloMaterial(Tarnu::Material* material);
Tarnu::Material* GetHaloMaterial();
// The colour of a halo p.z in front of the camera: full from two sizes away, fading to 1/256 at
// one size. Returns false when the halo is too near (or behind) to draw.
bool HaloFadeColor(float depth, float size, ColorRGBA32& color);
