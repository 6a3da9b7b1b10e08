#pragma once
// FlareManager: the lens flares of the lights. One slot per flare (the lights fill them in); per
// camera a brightness per slot that fades towards what an occlusion ray sees; and the drawing of a
// camera's flares after its scene as sprites strung along the line from the light's screen position
// through the centre of the view, in camera space. The flare asset is any object that offers the
// FlareAsset interface; a camera gets flares once its brightness array is added (the flare layer's
// part). Main thread only.

#include <map>
#include <vector>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Camera/LightDecorations.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"

class Camera;
class Texture;
class VertexChannelBindings;
namespace Tarnu
{
class Material;
}

struct FlarePiece
{
    int imageIndex;
    // 0 at the light, 1 at the centre of the view, beyond 1 on the other side.
    float position;
    // The sprite's half extent is size x 0.01 times its depth.
    float size;
    ColorRGBAf color;
    bool useLightColor;
    bool rotate;
    bool zoom;
    bool fade;
};

// What a flare asset offers the manager (read only, but for the half-texel cache).
class FlareAsset
{
public:
    std::vector<FlarePiece> pieces;
    PPtr<Texture> texture;
    // 0: one large image over four small; 1: one large, two medium, eight small; L >= 2: a grid of
    // (L - 1) x (L - 1) cells.
    int textureLayout = 0;
    bool useFog = false;
    // -1 in x: not computed yet.
    Vector2f halfTexel = Vector2f(-1.0f, 0.0f);

protected:
    ~FlareAsset() = default;
};

struct FlareSlot
{
    ColorRGBAf color;
    // World position; for a directional flare the light's forward direction.
    Vector3f position;
    int flare;
    uint32_t layerMask;
    uint32_t ignoreLayers;
    float brightness;
    bool directional;
    bool used;
};

// A piece's texture rectangle: u left and right, t from the top of the texture, top and bottom.
struct FlareImageRect
{
    float uLeft, uRight, tTop, tBottom;
};
FlareImageRect GetFlareImageRect(int layout, int imageIndex, float hx, float hy);

class FlareManager : public FlareRegistry
{
public:
    FlareManager();
    ~FlareManager() override;

    int AddFlare() override;
    void UpdateFlare(int slot, int flare, const Vector3f& position, bool directional, float brightness,
                     const ColorRGBAf& color, uint32_t layerMask, uint32_t ignoreLayers) override;
    void DeleteFlare(int slot) override;

    // A camera draws flares only with a brightness array (one float per slot, starting at 0).
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    const std::vector<float>* GetBrightness(Camera& camera) const;
    const std::vector<FlareSlot>& GetSlots() const { return m_Slots; }

    // For the render manager's current camera: each slot's brightness a step towards what the
    // occlusion ray sees, up 3 x deltaTime and down 1.5 x deltaTime.
    void UpdateBrightness(float deltaTime);
    // UpdateBrightness with the frame's delta time (the player's world is always playing), then
    // the current camera's visible flares.
    void RenderFlares();

private:
    std::map<int, std::vector<float>> m_Brightness;
    std::vector<FlareSlot> m_Slots;
};

// Made on first use, then the lights' flare registry. The flare material is made from the built-in
// "Internal-Flare.shader" when a flare first could be drawn.
FlareManager& GetFlareManager();
FlareManager* FlareManagerIfExists();
// The material flares draw with; GetFlareManager makes it from the built-in shader while none is set.
void SetFlareMaterial(Tarnu::Material* material);
Tarnu::Material* GetFlareMaterial();

// Draws flare's pieces for a flare at camera-space position p with brightness.
void DrawFlarePieces(FlareAsset& flare, const Vector3f& p, float brightness, const FlareSlot& slot,
                     const VertexChannelBindings& channels);
