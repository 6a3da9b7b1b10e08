#pragma once
// SceneLights: the one registry of the enabled, active lights, in registration order, and the
// scene's main directional light candidate (the brightest directional light that may be the main
// light). Created and destroyed by the RenderSettings class hooks. Main thread only.

#include "Runtime/Math/AABB.h"
#include "Runtime/Misc/BehaviourListNode.h"
#include "Runtime/Utilities/dynamic_array.h"

class Light;
struct ShadowCullData;

// A light that survived culling for the current camera, with its world bounds (infinite for a
// directional light).
struct CulledLight
{
    Light* light;
    bool onScreen;
    AABB bounds;
};

class SceneLights
{
public:
    // Links the light at the end of the ring (unlinking it first) and weighs it as main light.
    void AddLight(Light& light);
    // Unlinks it; when it was the candidate, the candidate is chosen again.
    void RemoveLight(Light& light);
    // After a change of the light's type, colour, intensity, render mode, shadows or lightmapping.
    void UpdateMainLight(Light& light);
    // Clears the candidate and weighs every light of the ring in order.
    void FindMainLight();
    // A registered light refreshed its cached transform; nothing depends on it here.
    void LightTransformChanged(Light&) {}

    // Fills the culled-light list for the camera of the record (each light's screen rectangle is
    // stored in the light).
    void CullForCamera(const ShadowCullData& camera);
    // The camera is done: the flags clear and the culled list is freed.
    void EndCamera();
    const dynamic_array<CulledLight>& GetCulledLights() const { return m_Culled; }
    bool IsCullingDone() const { return m_CullingDone; }

    Light* GetMainLight() const { return m_MainLight; }
    float GetMainLightWeight() const { return m_MainLightWeight; }
    BehaviourList& GetLights() { return m_Lights; }

    // 0 unless directional, not render mode 2 and not baked only; else intensity times the
    // stored colour's luminance, times 16 with shadows.
    static float MainLightWeight(const Light& light);

private:
    BehaviourList m_Lights;
    dynamic_array<CulledLight> m_Culled;
    bool m_CullingDone = false;
    bool m_CullingInProgress = false;
    Light* m_MainLight = nullptr;
    float m_MainLightWeight = 0.0f;
};

SceneLights* GetSceneLights();
void CreateSceneLights();
void DestroySceneLights();
