#pragma once
// The geometry that decides what lights and shadows touch for one camera: the camera's shadow
// record (matrices, frustum planes, shadow distance and shadow sphere), a spot light's cone
// corners, a light's screen rectangle, the shadow-range tests and the up to ten planes that bound
// every object able to throw a shadow into the visible shadow range. Main thread only.

#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Plane.h"
#include "Runtime/Math/Vector4.h"

class Camera;
class Light;

struct ShadowCullData
{
    enum { kLayerCount = 32 };
    Camera* camera = nullptr;
    Matrix4x4f clipToWorld;
    Matrix4x4f worldToClip;
    Vector3f cameraPosition;
    // The camera's forward axis, unit length (zero for a degenerate transform).
    Vector3f viewDir;
    float viewWidth = 0.0f, viewHeight = 0.0f;
    float layerCullDistances[kLayerCount] = {};
    bool layerCullSpherical = false;
    // dot(viewDir, cameraPosition).
    float cameraDepthOffset = 0.0f;
    // Left, right, bottom, top, near, far; the camera's far plane, and the shadow distance's.
    Plane cameraPlanes[6];
    Plane shadowPlanes[6];
    Vector3f shadowSphereCenter;
    float shadowSphereRadius = 0.0f, shadowSphereRadiusSqr = 0.0f;
    bool useSphere = false;
    float shadowDistance = 0.0f;
    float projectionNear = 0.0f, projectionFar = 0.0f;
    float farPlaneScale = 0.0f;
    // False when the camera's clip-to-world matrix cannot be inverted: the camera casts no shadows.
    bool castsShadows = false;
};

void SetupShadowCullData(Camera& camera, const Vector3f& cameraPosition, ShadowCullData& out);
// The smaller of the far clip distance and the quality level's shadow distance.
float GetShadowDistance(Camera& camera);
// 0.4 x clamp(1 - fov / 180, 0, 1).
float ShadowSphereOffset(const Camera& camera);
// False (nothing written) when the quality level projects shadows without the sphere.
bool CalculateShadowSphere(Camera& camera, Vector3f& center, float& radius);
bool IsInShadowRange(const ShadowCullData& data, const AABB& bounds);
// x: 1 - strength; y, z, w the distance fade; the centre's w is 1 with the sphere.
bool CalculateShadowFadeParams(Camera& camera, float strength, Vector4f& fade, Vector4f& fadeCenter);

// The apex, then the four far corners of the cone.
void CalculateSpotLightCorners(const Light& light, const Matrix4x4f& lightToWorld, Vector3f out[5]);
// (x, y, width, height) in fractions of the viewport; empty when nothing of the light's volume
// lies in front of the near plane.
void CalculateLightScreenRect(const Matrix4x4f& worldToClip, const Light& light, const Matrix4x4f& lightToWorld, float out[4]);

enum { kMaxCasterCullPlanes = 10 };
// lightVector: a directional light's direction, or another light's position. Returns the count.
int CalculateCasterCullPlanes(const Plane planes[6], const Matrix4x4f& clipToWorld, const Vector3f& cameraPosition, float t0, float t1,
                              int lightType, const Vector3f& lightVector, Plane out[kMaxCasterCullPlanes], const bool skip[6]);
int AddSilhouetteEdgePlane(const Plane planes[6], const Matrix4x4f& clipToWorld, const Vector3f& cameraPosition, int a, int b, int c,
                           float t0, float t1, int lightType, const Vector3f& lightVector, Plane& out);
int SetupCasterCullPlanes(const Plane planes[6], const Matrix4x4f& clipToWorld, const Vector3f& cameraPosition, float t0, float t1,
                          int lightType, const Matrix4x4f& lightToWorld, Plane out[kMaxCasterCullPlanes]);
