/*
 * Works out the shadow volume of a camera and the planes that bound the casters of a light.
 * SetupShadowCullData fills the per-camera record with matrices, frustum planes, shadow sphere and
 * layer distances, which the range test and caster culling read later. SetupCasterCullPlanes turns
 * the frustum and a light into planes: frustum planes facing the light are taken over, and the
 * silhouette edges between facing and averted planes are extended along the light. Other functions
 * compute the fade parameters and the screen rectangle a light covers.
 */
#include "Runtime/Camera/ShadowCulling.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/CameraCulling.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Geometry/FrustumUtility.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Geometry/PolygonClipping.h"
#include "Runtime/Math/Sphere.h"
#include "Runtime/Misc/QualitySettings.h"

namespace
{
// The indices follow the order of the plane arrays, so this order, kClipNormals and the arrays
// have to agree.
enum { kLeft = 0, kRight, kBottom, kTop, kNear, kFar };
// The side planes in order around the frustum: left, bottom, right, top.
const int kSideRing[4] = {kLeft, kBottom, kRight, kTop};
// Adding the normals of three planes that meet gives their clip-space corner: left, bottom and far
// make (-1, -1, 1).
const Vector3f kClipNormals[6] = {Vector3f(-1, 0, 0), Vector3f(1, 0, 0), Vector3f(0, -1, 0),
                                  Vector3f(0, 1, 0),  Vector3f(0, 0, -1), Vector3f(0, 0, 1)};

// The view direction: the negated third column of the camera-to-world matrix.
Vector3f ViewDirection(const Matrix4x4f& cameraToWorld)
{
    return cameraToWorld.GetAxisZ() * -1.0f;
}

// The clip-space point in world space; a point with w at most 1e-7 becomes the origin.
Vector3f ClipToWorld(const Matrix4x4f& clipToWorld, const Vector3f& clip)
{
    Vector3f world;
    const float w = clipToWorld.Get(3, 0) * clip.x + clipToWorld.Get(3, 1) * clip.y + clipToWorld.Get(3, 2) * clip.z + clipToWorld.Get(3, 3);
    if (w <= 1e-7f)
        return Vector3f(0, 0, 0);
    return clipToWorld.MultiplyPoint3(clip) / w;
}

// Whether the frustum's side edges run through the camera position (no skew).
bool IsFrustumUnskewed(const Matrix4x4f& clipToWorld, const Vector3f& position, float zNear, float zFar)
{
    Vector3f corners[8];
    FrustumCornersFromMatrix(clipToWorld, corners);
    for (int i = 0; i < 4; ++i)
    {
        const Vector3f& n = corners[i];
        const Vector3f& f = corners[i + 4];
        // Scaling a near corner away from the camera by far / near should land on the matching far
        // corner; with 0.5 and 100 the factor is 200. The squared error may reach 0.01 of the
        // squared edge length, so a tenth of the edge is tolerated. Parallel orthographic edges
        // miss the far corners and fail.
        const Vector3f q = position + (n - position) * (zFar / zNear);
        if (SqrMagnitude(q - f) > 0.01f * SqrMagnitude(f - n))
            return false;
    }
    return true;
}
}

float GetShadowDistance(Camera& camera)
{
    QualitySettings* quality = QualitySettingsInstance();
    const float far = camera.GetFar();
    // The shadow distance cannot exceed the camera's far distance, and without quality settings it
    // equals it.
    return quality != nullptr ? std::min(far, quality->CurrentShadowDistance()) : far;
}

float ShadowSphereOffset(const Camera& camera)
{
    // A field of view of 60 degrees gives 0.4 * 2/3, about 0.267. The clamp keeps the result
    // between 0 and 0.4.
    return 0.4f * std::clamp(1.0f - camera.GetFov() / 180.0f, 0.0f, 1.0f);
}

bool CalculateShadowSphere(Camera& camera, Vector3f& center, float& radius)
{
    QualitySettings* quality = QualitySettingsInstance();
    // On this exit center and radius stay untouched; SetupShadowCullData and
    // CalculateShadowFadeParams rely on that and set their defaults before the call.
    if (quality != nullptr && quality->GetCurrentLevel().shadowProjection == 0)
        return false;
    const float distance = GetShadowDistance(camera);
    const float offset = ShadowSphereOffset(camera);
    const Matrix4x4f cameraToWorld = camera.GetCameraToWorldMatrix();
    // Offset and radius add up to the shadow distance along the view direction. With a distance of
    // 100 and an offset of 0.267 the centre lies 26.7 ahead, the radius is 73.3 and the sphere
    // ends at 100.
    center = cameraToWorld.GetPosition() + ViewDirection(cameraToWorld) * (offset * distance);
    radius = (1.0f - offset) * distance;
    return true;
}

bool IsInShadowRange(const ShadowCullData& data, const AABB& bounds)
{
    // Without a sphere the far plane alone decides, and it stands at the shadow distance.
    if (!data.useSphere)
        return AABBInsidePlanes(bounds, &data.shadowPlanes[kFar], 1);
    // A centre inside the sphere settles it cheaply; the full box test is left for boxes centred
    // outside.
    if (SqrMagnitude(bounds.GetCenter() - data.shadowSphereCenter) < data.shadowSphereRadiusSqr)
        return true;
    return SphereIntersectsAABB(bounds, Sphere(data.shadowSphereCenter, data.shadowSphereRadius));
}

bool CalculateShadowFadeParams(Camera& camera, float strength, Vector4f& fade, Vector4f& fadeCenter)
{
    const float distance = GetShadowDistance(camera);
    Vector3f center = camera.GetCameraToWorldMatrix().GetPosition();
    float radius = distance;
    const bool sphere = CalculateShadowSphere(camera, center, radius);
    fade.x = 1.0f - strength;
    if (radius > 0.0f)
    {
        // Taken as d * z + w, the fade runs from 0 at radius - 0.2 * distance to 1 at the radius.
        // For a distance of 100 without a sphere z is 0.05 and w is -4, so 80 gives 0 and 100
        // gives 1.
        fade.y = camera.GetFar() / distance;
        fade.z = 1.0f / (0.2f * distance);
        fade.w = -(radius - 0.2f * distance) * fade.z;
    }
    else
    {
        // With no radius, z = 0 and w = 1 make the same expression 1 at any depth, and the
        // divisions by the distance are avoided.
        fade.y = INFINITY;
        fade.z = 0.0f;
        fade.w = 1.0f;
    }
    fadeCenter = Vector4f(center, sphere ? 1.0f : 0.0f);
    return sphere;
}

void SetupShadowCullData(Camera& camera, const Vector3f& cameraPosition, ShadowCullData& out)
{
    out.camera = &camera;
    out.cameraPosition = cameraPosition;
    const Rectf viewport = camera.GetScreenViewportRect(true);
    out.viewWidth = viewport.width;
    out.viewHeight = viewport.height;
    out.shadowDistance = GetShadowDistance(camera);
    Vector3f view = ViewDirection(camera.GetCameraToWorldMatrix());
    const float length = Magnitude(view);
    // A view axis of almost no length gives a zero direction instead of a division by a tiny
    // number.
    out.viewDir = length >= 1e-5f ? view / length : Vector3f(0, 0, 0);
    out.projectionNear = camera.GetProjectionNear();
    out.projectionFar = camera.GetProjectionFar();
    out.farPlaneScale = out.shadowDistance / out.projectionFar;

    out.worldToClip = camera.GetWorldToClipMatrix();
    out.castsShadows = InvertMatrixGeneral(out.worldToClip, out.clipToWorld);
    // The inversion result is tested first, so the skew check does not run on the outcome of a
    // failed inversion.
    if (!out.castsShadows || !IsFrustumUnskewed(out.clipToWorld, cameraPosition, out.projectionNear, out.projectionFar))
    {
        // Oblique, custom or orthographic projections: the camera's plain projection instead.
        Matrix4x4f projection;
        camera.GetProjectionMatrixWithNearFar(camera.GetNear(), camera.GetFar(), projection);
        out.worldToClip = projection * camera.GetWorldToCameraMatrix();
        // This result replaces the first one, so a camera whose own matrix cannot be inverted
        // still casts shadows if the plain projection can.
        out.castsShadows = InvertMatrixGeneral(out.worldToClip, out.clipToWorld);
    }

    // Uses the matrix settled above, so it has to follow the fallback. The far plane is placed at
    // the shadow distance, not at the camera's far distance.
    CalculateFrustumPlanes(camera, out.shadowPlanes, out.worldToClip, out.shadowDistance, out.cameraDepthOffset, true);
    std::copy(out.shadowPlanes, out.shadowPlanes + 6, out.cameraPlanes);
    // The camera planes differ from the shadow planes in the far plane alone, which moves back out
    // to the camera's far distance.
    out.cameraPlanes[kFar].distance = out.cameraDepthOffset + camera.GetFar();

    out.shadowSphereCenter = Vector3f(0, 0, 0);
    // Stands in when no sphere is used: large enough to hold a scene, while its square, 1e30,
    // still fits in a float.
    out.shadowSphereRadius = 1e15f;
    out.useSphere = CalculateShadowSphere(camera, out.shadowSphereCenter, out.shadowSphereRadius);
    out.shadowSphereRadiusSqr = out.shadowSphereRadius * out.shadowSphereRadius;
    std::copy(camera.GetLayerCullDistances(), camera.GetLayerCullDistances() + ShadowCullData::kLayerCount, out.layerCullDistances);
    out.layerCullSpherical = camera.GetLayerCullSpherical();
}

void CalculateSpotLightCorners(const Light& light, const Matrix4x4f& lightToWorld, Vector3f out[5])
{
    const float range = light.GetRange();
    // Dividing by the cotangent gives half the width of the cone's end: with a range of 10 and a
    // cotangent of 1 it is 10. The apex comes first, and the four end corners follow in order
    // around the square, which CalculateLightScreenRect needs to form the sides.
    const float half = range / light.GetSpotCotangent();
    const Vector3f right = lightToWorld.GetAxisX(), up = lightToWorld.GetAxisY(), forward = lightToWorld.GetAxisZ();
    out[0] = lightToWorld.GetPosition();
    const Vector3f far = out[0] + forward * range;
    out[1] = far + (right * -1.0f - up) * half;
    out[2] = far + (right - up) * half;
    out[3] = far + (right + up) * half;
    out[4] = far + (right * -1.0f + up) * half;
}

void CalculateLightScreenRect(const Matrix4x4f& worldToClip, const Light& light, const Matrix4x4f& lightToWorld, float out[4])
{
    // The result is x, y, width and height with the screen spanning 0 to 1. All zeros remain when
    // the light type is not handled or nothing is left after clipping; a directional light covers
    // the whole screen.
    std::fill(out, out + 4, 0.0f);
    if (light.GetType() == kLightDirectional)
    {
        out[2] = out[3] = 1.0f;
        return;
    }
    Vector3f vertices[24];
    uint8_t counts[6];
    int polygons = 0;
    if (light.GetType() == kLightPoint)
    {
        const Vector3f c = lightToWorld.GetPosition();
        const float r = light.GetRange();
        Vector3f corner[8];
        // Bits 0, 1 and 2 of the index choose the sign on x, y and z, so corner 5 is (+r, -r, +r).
        // The cube encloses the light's sphere, so the rectangle may be larger than the sphere's
        // outline.
        for (int i = 0; i < 8; ++i)
            corner[i] = c + Vector3f(i & 1 ? r : -r, i & 2 ? r : -r, i & 4 ? r : -r);
        static const int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (int f = 0; f < 6; ++f, ++polygons)
        {
            for (int k = 0; k < 4; ++k)
                vertices[f * 4 + k] = corner[kFaces[f][k]];
            counts[f] = 4;
        }
    }
    else if (light.GetType() == kLightSpot)
    {
        Vector3f p[5];
        CalculateSpotLightCorners(light, lightToWorld, p);
        int v = 0;
        for (int k = 1; k <= 4; ++k)
            vertices[v++] = p[k];
        counts[polygons++] = 4;
        // Four triangles join the apex to the sides of the end square, and k % 4 + 1 closes the
        // ring from corner 4 back to 1. With the quad this makes 5 polygons and 16 vertices,
        // packed without gaps.
        for (int k = 1; k <= 4; ++k)
        {
            vertices[v++] = p[0];
            vertices[v++] = p[k];
            vertices[v++] = p[k % 4 + 1];
            counts[polygons++] = 3;
        }
    }
    else
        return;

    // The sum of rows 2 and 3 is the near plane, where clip z + w is zero. Polygons are cut there
    // before projection because points behind the camera would project to wrong places.
    const Vector4f r2 = worldToClip.GetRow(2), r3 = worldToClip.GetRow(3);
    Vector3f normal(r2.x + r3.x, r2.y + r3.y, r2.z + r3.z);
    const float length = Magnitude(normal);
    if (length <= 0.0f)
        return;
    float distance = (r2.w + r3.w) / length;
    // Lowering the distance by a ten-thousandth moves the plane slightly inwards for either sign:
    // 2 becomes 1.9998 and -2 becomes -2.0002.
    distance -= 1e-4f * std::fabs(distance);
    MinMaxBox bounds;
    ProjectedBoundsOfClippedPolygons(vertices, counts, polygons, Plane(normal / length, distance), worldToClip, bounds);
    if (bounds.m_Min.x > bounds.m_Max.x || bounds.m_Min.y > bounds.m_Max.y)
        return;
    // Maps -1..1 to 0..1: bounds from -0.5 to 0.5 give a start of 0.25 and a size of 0.5.
    out[0] = (bounds.m_Min.x + 1.0f) * 0.5f;
    out[1] = (bounds.m_Min.y + 1.0f) * 0.5f;
    out[2] = (bounds.m_Max.x - bounds.m_Min.x) * 0.5f;
    out[3] = (bounds.m_Max.y - bounds.m_Min.y) * 0.5f;
}

int AddSilhouetteEdgePlane(const Plane planes[6], const Matrix4x4f& clipToWorld, const Vector3f& cameraPosition, int a, int b, int c,
                           float t0, float t1, int lightType, const Vector3f& lightVector, Plane& out)
{
    // Planes a and b share the edge and c fixes its ends, one on c's side and one opposite. Left,
    // bottom and far give (-1, -1, -1) and (-1, -1, 1).
    const Vector3f clip[2] = {kClipNormals[a] + kClipNormals[b] - kClipNormals[c], kClipNormals[a] + kClipNormals[b] + kClipNormals[c]};
    Vector3f ends[2];
    for (int i = 0; i < 2; ++i)
    {
        const Vector3f world = ClipToWorld(clipToWorld, clip[i]);
        // Each end is scaled about the camera position, near ends by t0 and far ends by t1, so a
        // t1 of 0.1 leaves a tenth of the way to the far corner.
        ends[i] = cameraPosition + (world - cameraPosition) * (clip[i].z < 0.0f ? t0 : t1);
    }
    const Vector3f edge = ends[1] - ends[0];
    Vector3f normal;
    if (lightType == kLightDirectional)
    {
        // The plane holds the edge and the light direction. Both are of unit length, so the cross
        // product's length is the sine of their angle; a light almost along the edge defines no
        // plane and is refused.
        normal = Cross(Normalize(edge), lightVector);
        const float length = Magnitude(normal);
        if (length < 0.001f)
            return 0;
        normal = normal / length;
    }
    else
    {
        // For a light with a position the plane passes through the edge and the light; a light on
        // the line of the edge gives a zero normal and no plane.
        normal = Cross(edge, lightVector - ends[0]);
        const float length = Magnitude(normal);
        if (length <= 0.0f)
            return 0;
        normal = normal / length;
    }
    // The frustum normals point inwards, so agreeing with the sum of the two turns the new plane
    // inwards as well.
    if (Dot(normal, planes[a].normal + planes[b].normal) < 0.0f)
        normal = normal * -1.0f;
    out = Plane(normal, -Dot(normal, ends[0]));
    return 1;
}

int CalculateCasterCullPlanes(const Plane planes[6], const Matrix4x4f& clipToWorld, const Vector3f& cameraPosition, float t0, float t1,
                              int lightType, const Vector3f& lightVector, Plane out[kMaxCasterCullPlanes], const bool skip[6])
{
    int count = 0;
    bool facing[6], usable[6];
    for (int i = 0; i < 6 && count < kMaxCasterCullPlanes; ++i)
    {
        Plane plane = planes[i];
        if (lightType == kLightDirectional)
        {
            // Light travelling against the inward normal leaves through this plane, so an object
            // beyond it throws its shadow further away and the plane can reject it.
            facing[i] = Dot(plane.normal, lightVector) < 0.0f;
            usable[i] = true;
        }
        else
        {
            // e is the light's signed distance to the plane. Up to -0.01 the light is outside and
            // the plane cannot reject casters; from 0.01 it is inside. In between the plane is
            // kept but marked unusable for silhouette edges, as the light lies almost on it.
            const float e = Dot(plane.normal, lightVector) + plane.distance;
            if (e <= -0.01f)
            {
                facing[i] = false;
                usable[i] = true;
                continue;
            }
            facing[i] = true;
            usable[i] = e >= 0.01f;
            // A light just behind the plane: moved so that it passes through the light.
            if (e < 0.0f)
                plane.distance -= e;
        }
        if (facing[i] && !skip[i])
            out[count++] = plane;
    }
    // A full array may also have ended the loop early, with later entries of facing and usable
    // unset, so the edge steps must not run.
    if (count >= kMaxCasterCullPlanes)
        return count;
    for (int k = 0; k < 4 && count < kMaxCasterCullPlanes; ++k)
    {
        const int a = kSideRing[k], b = kSideRing[(k + 1) % 4];
        // An edge is on the silhouette when just one of its two planes faces the light. A refused
        // edge returns 0, so the next one reuses the same slot.
        if (!skip[a] && facing[a] != facing[b] && usable[a] && usable[b])
            count += AddSilhouetteEdgePlane(planes, clipToWorld, cameraPosition, a, b, kFar, t0, t1, lightType, lightVector, out[count]);
    }
    // The near and far planes have four edges each, which with the four side edges above covers
    // the twelve edges of the frustum.
    for (int end : {kNear, kFar})
    {
        if (skip[end])
            continue;
        for (int k = 0; k < 4 && count < kMaxCasterCullPlanes; ++k)
        {
            const int a = kSideRing[k], b = kSideRing[(k + 1) % 4];
            if (facing[end] != facing[a] && usable[end] && usable[a])
                count += AddSilhouetteEdgePlane(planes, clipToWorld, cameraPosition, end, a, b, t0, t1, lightType, lightVector, out[count]);
        }
    }
    return count;
}

int SetupCasterCullPlanes(const Plane planes[6], const Matrix4x4f& clipToWorld, const Vector3f& cameraPosition, float t0, float t1,
                          int lightType, const Matrix4x4f& lightToWorld, Plane out[kMaxCasterCullPlanes])
{
    // A directional light is described by its direction, the local z axis in world space; other
    // types by their position.
    const Vector3f lightVector = lightType == kLightDirectional ? lightToWorld.MultiplyVector3(Vector3f(0, 0, 1)) : lightToWorld.GetPosition();
    const bool none[6] = {};
    return CalculateCasterCullPlanes(planes, clipToWorld, cameraPosition, t0, t1, lightType, lightVector, out, none);
}
