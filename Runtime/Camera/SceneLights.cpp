/*
 * Keeps the lights linked in a ring, tracks the strongest directional one as main light, and
 * builds a list of lights for one camera at a time. The main light is kept up to date by weight:
 * UpdateMainLight compares a single light with the candidate, and FindMainLight scans the ring
 * when the candidate is lost or weakened. CullForCamera fills the list and each listed light's
 * screen rectangle, and EndCamera empties the list again. The rectangle is stored in the light
 * itself, so the next camera overwrites it.
 */
#include "Runtime/Camera/SceneLights.h"

#include <algorithm>
#include <cmath>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/ShadowCulling.h"
#include "Runtime/Transform/Transform.h"

namespace
{
SceneLights* gSceneLights = nullptr;
}

// White at intensity 1 weighs 1, or 16 with shadows. A white shadowed light of intensity 0.1 (1.6)
// therefore beats an unshadowed one of 1.5.
float SceneLights::MainLightWeight(const Light& light)
{
    if (light.GetType() != kLightDirectional || light.GetRenderMode() == kLightRenderModeNotImportant || light.IsBakedOnly())
        return 0.0f;
    const ColorRGBAf& color = light.GetColor();
    float weight = light.GetIntensity() * (0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
    if (light.GetShadows().m_Type != kLightShadowsNone)
        weight *= 16.0f;
    return weight;
}

void SceneLights::AddLight(Light& light)
{
    m_Lights.push_back(light.GetLightListNode());
    UpdateMainLight(light);
}

void SceneLights::RemoveLight(Light& light)
{
    // Unlinked before the search, or FindMainLight could choose the light being removed.
    light.GetLightListNode().Unlink();
    if (m_MainLight == &light)
        FindMainLight();
}

void SceneLights::UpdateMainLight(Light& light)
{
    const float weight = MainLightWeight(light);
    // The candidate has become weaker, so some other light may now outweigh it and the ring must
    // be scanned. The scan calls back into this method, but clears the candidate first, so it does
    // not start another scan.
    if (m_MainLight == &light && weight < m_MainLightWeight)
    {
        FindMainLight();
        return;
    }
    // A tie keeps the present candidate, so in a full scan the light registered first wins. Weight
    // 0 marks a light that may not be the main light.
    if ((m_MainLight == nullptr || weight > m_MainLightWeight) && weight > 0.0f)
    {
        m_MainLight = &light;
        m_MainLightWeight = weight;
    }
}

void SceneLights::FindMainLight()
{
    m_MainLight = nullptr;
    m_MainLightWeight = 0.0f;
    m_Lights.ForEach([this](BehaviourListNode& node) { UpdateMainLight(static_cast<Light&>(*node.GetOwner())); });
}

namespace
{
// A light without a game object or transform is placed at the world origin, unrotated.
Matrix4x4f LightToWorld(Light& light)
{
    Tarnu::GameObject* gameObject = light.GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    Matrix4x4f matrix;
    if (transform != nullptr)
        matrix = transform->GetLocalToWorldMatrixNoScale();
    else
        matrix.MakeIdentity();
    return matrix;
}

// True as soon as the sphere lies wholly behind one plane. A sphere near a corner of the frustum
// can pass while outside it, so the test may keep too much but does not drop a visible light.
bool SphereOutsidePlanes(const Plane planes[6], const Vector3f& center, float radius)
{
    for (int i = 0; i < 6; ++i)
        if (planes[i].GetDistanceToPoint(center) < -radius)
            return true;
    return false;
}

void SetScreenRect(Light& light, float x, float y, float width, float height)
{
    float* rect = light.GetScreenRect();
    rect[0] = x;
    rect[1] = y;
    rect[2] = width;
    rect[3] = height;
}
}

void SceneLights::CullForCamera(const ShadowCullData& camera)
{
    m_CullingInProgress = true;
    m_Culled.clear();
    m_Lights.ForEach([&](BehaviourListNode& node) {
        Light& light = static_cast<Light&>(*node.GetOwner());
        // These lights get no entry at all, and their stored rectangle is left as it was.
        if (light.GetType() == kLightArea || light.IsBakedOnly() || light.GetCullingMask() == 0 || light.GetIntensity() < 0.01f)
            return;
        if (light.GetType() == kLightDirectional)
        {
            SetScreenRect(light, 0.0f, 0.0f, 1.0f, 1.0f);
            m_Culled.push_back(CulledLight{&light, true, AABB(Vector3f(0, 0, 0), Vector3f::infinityVec)});
            return;
        }
        const Matrix4x4f lightToWorld = LightToWorld(light);
        const Vector3f position = lightToWorld.GetPosition();
        const bool spot = light.GetType() == kLightSpot;
        // For a spot light this is the slant length of the cone, longer than its range: range 10
        // and angle 60 give 10 / cos 30 = about 11.5.
        const float radius = spot ? light.GetRange() / std::cos(light.GetSpotAngle() * 0.5f * 3.14159265f / 180.0f) : light.GetRange();
        const float viewDepth = Dot(position - camera.cameraPosition, camera.viewDir);
        bool onScreen = !SphereOutsidePlanes(camera.cameraPlanes, position, radius);
        AABB bounds;
        float nearest;
        if (spot)
        {
            Vector3f corners[5];
            CalculateSpotLightCorners(light, lightToWorld, corners);
            MinMaxBox box;
            float smallest = INFINITY;
            for (const Vector3f& corner : corners)
            {
                box.Encapsulate(corner);
                smallest = std::min(smallest, Dot(corner - camera.cameraPosition, camera.viewDir));
            }
            bounds = AABB(box.GetCenter(), box.GetExtent());
            // Both values are lower limits for the light's depth, so the larger is the tighter
            // one. With the nearest corner at 20 and the sphere starting at 8.5, the result is 20.
            nearest = std::max(smallest, viewDepth - radius);
            if (nearest > camera.projectionFar)
                onScreen = false;
        }
        else
        {
            bounds = AABB(position, Vector3f(radius, radius, radius));
            nearest = viewDepth - radius;
        }
        if (light.IsActuallyLightmapped() && light.GetLightmapping() == 1 && onScreen)
        {
            // Baked for lightmapped objects: real time only where it can cast shadows.
            bool inRange = nearest < camera.shadowDistance && camera.shadowDistance > 0.0f;
            if (inRange && camera.useSphere)
            {
                const float reach = radius + camera.shadowSphereRadius;
                // The two spheres touch when their centres are no further apart than the sum of
                // the radii: 10 and 30 allow a squared distance up to 1600. Only then is the
                // bounds test run.
                inRange = SqrMagnitude(position - camera.shadowSphereCenter) <= reach * reach && IsInShadowRange(camera, bounds);
            }
            onScreen = inRange;
        }
        if (onScreen)
        {
            CalculateLightScreenRect(camera.worldToClip, light, lightToWorld, light.GetScreenRect());
            // Elements 2 and 3 are width and height; a light with almost no area on screen counts
            // as off screen.
            if (light.GetScreenRect()[2] <= 1e-5f || light.GetScreenRect()[3] <= 1e-5f)
                onScreen = false;
        }
        else
            SetScreenRect(light, 0.0f, 0.0f, 0.0f, 0.0f);
        // Lights found off screen are listed as well, so readers of the list must check onScreen.
        m_Culled.push_back(CulledLight{&light, onScreen, bounds});
    });
    m_CullingInProgress = false;
    m_CullingDone = true;
}

void SceneLights::EndCamera()
{
    m_CullingDone = m_CullingInProgress = false;
    m_Culled.clear();
    m_Culled.shrink_to_fit();
}

SceneLights* GetSceneLights()
{
    return gSceneLights;
}

void CreateSceneLights()
{
    // A second call keeps the existing registry and its lights.
    if (gSceneLights == nullptr)
        gSceneLights = new SceneLights();
}

void DestroySceneLights()
{
    delete gSceneLights;
    gSceneLights = nullptr;
}
