/*
 * Draws one light's shadow map for one camera and sets the shader keywords and constants that go
 * with it. RenderShadowMap picks the cascade count and texture size, borrows a texture from the
 * temporary pool, culls the casters into two arrays and passes them to the directional, point or
 * spot routine. Those routines set up a view and mark the casters for it in cascadeMask, and
 * RenderShadowCasters then draws the casters whose bit is set, so the masks must be written before
 * that call. ShadowRenderData is input and output: the camera record is read, while the cascade
 * splits and spheres are written back.
 */
#include "Runtime/Camera/ShadowMaps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/IntermediateRenderer.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/ProjectionPlanes.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/Filters/BaseRenderer.h"
#include "Runtime/Filters/RendererDrawSetup.h"
#include "Runtime/Geometry/FrustumUtility.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/Geometry/PolygonClipping.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Misc/QualitySettings.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// The order matters: Ids() lists the keyword names in the same sequence, and SetNoShadowKeywords
// switches off everything from kDepth onward, so kOff has to stay first and kShadowKeywordCount
// last.
enum ShadowKeyword { kOff, kDepth, kScreen, kCube, kSoft, kSplitSpheres, kNative, kShadowKeywordCount };

struct ShadowIds
{
    int keywords[kShadowKeywordCount];
    int projectionParams;
    int lightPositionRange, lightShadowBias, splitsNear, splitsFar, splitSpheres[4], splitSqRadii;
};

// The index starts at -1, the value that makes SetBuiltinVector skip the write, so a name that
// yields no index is ignored when its value is set.
int BuiltinVector(const char* name)
{
    int index = -1;
    LookupBuiltinVectorParam(name, index);
    return index;
}

int BuiltinMatrix(const char* name)
{
    int index = -1;
    LookupBuiltinMatrixParam(name, index);
    return index;
}

// The table is built on the first call and kept for the life of the process, so later calls cost
// no name lookups. InitShadowKeywords calls this just to have the keywords registered before the
// first shadow is drawn.
const ShadowIds& Ids()
{
    static const ShadowIds ids = [] {
        static const char* const names[kShadowKeywordCount] = {"SHADOWS_OFF",  "SHADOWS_DEPTH",         "SHADOWS_SCREEN", "SHADOWS_CUBE",
                                                               "SHADOWS_SOFT", "SHADOWS_SPLIT_SPHERES", "SHADOWS_NATIVE"};
        ShadowIds out;
        for (int i = 0; i < kShadowKeywordCount; ++i)
            out.keywords[i] = ShaderKeywords::LookupOrAdd(names[i]);
        out.projectionParams = FastPropertyName("_ShadowProjectionParams").index;
        out.lightPositionRange = BuiltinVector("_LightPositionRange");
        out.lightShadowBias = BuiltinVector("tarnu_LightShadowBias");
        out.splitsNear = BuiltinVector("_LightSplitsNear");
        out.splitsFar = BuiltinVector("_LightSplitsFar");
        static const char* const spheres[4] = {"tarnu_ShadowSplitSpheres0", "tarnu_ShadowSplitSpheres1", "tarnu_ShadowSplitSpheres2",
                                               "tarnu_ShadowSplitSpheres3"};
        for (int i = 0; i < 4; ++i)
            out.splitSpheres[i] = BuiltinVector(spheres[i]);
        out.splitSqRadii = BuiltinVector("tarnu_ShadowSplitSqRadii");
        return out;
    }();
    return ids;
}

void SetKeyword(ShadowKeyword keyword, bool on)
{
    const int id = Ids().keywords[keyword];
    if (on)
        CurrentShaderKeywords.Enable(id);
    else
        CurrentShaderKeywords.Disable(id);
}

// Falls back to a default-constructed level when there is no settings object, so callers can use
// the reference without a null test.
const QualitySetting& Quality()
{
    static const QualitySetting kDefaults;
    const QualitySettings* settings = QualitySettingsInstance();
    return settings != nullptr ? settings->GetCurrentLevel() : kDefaults;
}

void SetBuiltinVector(int index, const Vector4f& value)
{
    if (index >= 0)
        CurrentGfxDevice().GetBuiltinParamValues().SetVectorParam(index, value);
}

void SetProjectionParams(float zNear, float zFar)
{
    if (Vorsel::PropertySheet* sheet = GlobalPropertySheet())
        sheet->SetVectorValue(FastPropertyName(Ids().projectionParams), Vector4f(0.0f, zNear, zFar, 0.0f));
}

// Rounds up to a power of two: 600 gives 1024, 512 stays 512, and zero or a negative value gives
// 1. The second condition stops at 2^30, since one more shift would overflow an int.
int NextPow2(int value)
{
    int result = 1;
    while (result < value && result < (1 << 30))
        result <<= 1;
    return result;
}

// bias × m: clip space -1..1 to texture space 0..1.
Matrix4x4f TextureBias()
{
    // Scale and offset are both one half, so -1 maps to 0 and 1 maps to 1, for depth as well as
    // for x and y. The elements not written here come from the default constructor.
    Matrix4x4f bias;
    bias.Get(0, 0) = bias.Get(1, 1) = bias.Get(2, 2) = 0.5f;
    bias.Get(0, 3) = bias.Get(1, 3) = bias.Get(2, 3) = 0.5f;
    return bias;
}

void ClearShadowTarget()
{
    CurrentGfxDevice().ClearTargets(kGfxClearAll, ColorRGBAf(1, 1, 1, 1), 1.0f, 0);
}

// Both matrices are loaded before the world clip planes are updated, so the planes are refreshed
// for the shadow view and not for the view that was loaded before.
void LoadShadowView(const Matrix4x4f& projection, const Matrix4x4f& view)
{
    GfxDevice& device = CurrentGfxDevice();
    device.LoadProjectionMatrix(projection);
    device.LoadViewMatrix(view);
    UpdateCameraWorldClipPlanes();
}

// A cascade starts out invalid, and valid is set as the last step of FinishCascade; an early
// return from FitCascade therefore leaves it out of the drawing. The radius of -1e9 means that no
// sphere was fitted, which RenderDirectional tests for when it fills in the split spheres.
struct ShadowCascade
{
    bool valid = false;
    Matrix4x4f lightBasis;
    Matrix4x4f view;
    Matrix4x4f projection;
    Matrix4x4f worldToShadow;
    Vector3f sphereCenter;
    float sphereRadius = -1e9f;
    float nearDistance = 0.0f, farDistance = 0.0f;
    float lightNear = 0.0f, lightFar = 0.0f;
};

// Bundles the inputs shared by all cascades of one light. It holds references only, so it must not
// outlive the RenderDirectional call that creates it. A projectionMode of 1 fits a sphere, 0 fits
// the receivers inside the slice, and other values fit the slice's corners.
struct DirectionalPass
{
    ShadowRenderData& data;
    Camera& camera;
    const Matrix4x4f& lightToWorld;
    const MinMaxBox& receivers;
    const MinMaxBox& casterBounds;
    int projectionMode;
    int tileWidth, tileHeight;
};

// Builds the cascade's light basis, view and projection around the centre of the light-space
// rectangle, snapped to whole texels.
void FinishCascade(const DirectionalPass& pass, ShadowCascade& cascade, const Vector3f axes[3], const Vector3f& eye,
                   const Vector3f* points, size_t pointCount)
{
    // Depth has to cover the casters as well as the receivers, because an object between the light
    // and the visible area throws a shadow into it. The eight corners of the joint box are
    // measured along the light's direction to find that range.
    MinMaxBox depthBox;
    MinMaxBox::Union(depthBox, pass.casterBounds, pass.receivers);
    float nearest = std::numeric_limits<float>::infinity(), farthest = -nearest;
    for (int i = 0; i < 8; ++i)
    {
        const Vector3f corner((i & 1) ? depthBox.GetMax().x : depthBox.GetMin().x, (i & 2) ? depthBox.GetMax().y : depthBox.GetMin().y,
                              (i & 4) ? depthBox.GetMax().z : depthBox.GetMin().z);
        const float depth = Dot(corner - eye, axes[2]);
        nearest = std::min(nearest, depth);
        farthest = std::max(farthest, depth);
    }
    const float halfDepth = 0.5f * (farthest - nearest);

    // The width and height come from the given points alone, seen along the light's right and up
    // axes. Casters that lie outside this rectangle cannot shadow the points, so they do not widen
    // it.
    float minX = std::numeric_limits<float>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (size_t i = 0; i < pointCount; ++i)
    {
        const Vector3f relative = points[i] - eye;
        const float x = Dot(relative, axes[0]), y = Dot(relative, axes[1]);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    const float hx = 0.5f * (maxX - minX), hy = 0.5f * (maxY - minY);
    Vector3f center = eye + axes[0] * (0.5f * (minX + maxX)) + axes[1] * (0.5f * (minY + maxY)) +
                      axes[2] * (0.5f * (nearest + farthest));

    // Whole texels along the right and up axes, so the map does not shimmer as the camera moves.
    const double texelX = 2.0 * hx / pass.tileWidth, texelY = 2.0 * hy / pass.tileHeight;
    // Doubles are used because the position along an axis can be large while a texel is tiny, and
    // a float remainder would lose the digits that matter here.
    const double alongX = double(center.x) * axes[0].x + double(center.y) * axes[0].y + double(center.z) * axes[0].z;
    const double alongY = double(center.x) * axes[1].x + double(center.y) * axes[1].y + double(center.z) * axes[1].z;
    // The remainder is what sticks out past a whole texel: at 10.3 with texels of 0.25 it is 0.05,
    // and the centre moves back to 10.25. An extent of zero gives a texel of zero, for which fmod
    // would return NaN, so no snapping is done then.
    const double restX = texelX > 0.0 ? std::fmod(alongX, texelX) : 0.0;
    const double restY = texelY > 0.0 ? std::fmod(alongY, texelY) : 0.0;
    center = center - axes[0] * float(restX) - axes[1] * float(restY);

    // The eye sits 1.1 half depths in front of the centre and the far plane is at 2.2, which
    // leaves a tenth of the half depth free at both ends. With a half depth of 50 the eye is 55
    // from the centre, the box spans 5 to 105 and the far plane is at 110.
    const Vector3f finalEye = center - axes[2] * (1.1f * halfDepth);
    cascade.lightBasis.MakeFromPositionAndAxes(finalEye, axes[0], axes[1], axes[2]);
    cascade.projection.MakeOrtho(-hx, hx, -hy, hy, 0.1f, 2.2f * halfDepth);
    cascade.lightNear = 0.1f;
    cascade.lightFar = 2.2f * halfDepth;
    // A view looks down its negative z axis, so the light's direction is negated before the matrix
    // is inverted. lightBasis keeps the direction as it is.
    Matrix4x4f flipped;
    flipped.MakeFromPositionAndAxes(finalEye, axes[0], axes[1], -axes[2]);
    InvertAffineMatrix(flipped, cascade.view);
    cascade.worldToShadow = TextureBias() * (cascade.projection * cascade.view);
    cascade.valid = true;
}

// Turns one range of split fractions into a slice of the camera frustum and wraps a light-space
// box around it. Returns with valid still false when the shadow range is empty or, in the close
// fit, when no receiver point is left in the slice.
void FitCascade(const DirectionalPass& pass, int index, ShadowCascade& cascade)
{
    cascade = ShadowCascade();
    cascade.sphereCenter = Vector3f(0, 0, 0);
    Camera& camera = pass.camera;
    const float zNear = camera.GetNear(), zFar = camera.GetFar();
    const float shadowDistance = pass.data.cullData.shadowDistance;
    const bool stable = pass.projectionMode == 1, close = pass.projectionMode == 0;
    Matrix4x4f inverseProjection;
    float distance = shadowDistance;
    // The sphere fit works in view space, from the inverse projection alone. The slice and its
    // sphere then do not depend on where the camera is or how it is turned, which keeps the texel
    // size constant while it moves.
    if (stable)
    {
        Matrix4x4f projection;
        camera.GetProjectionMatrixWithNearFar(zNear, zFar, projection);
        InvertMatrixGeneral(projection, inverseProjection);
        Vector3f corner;
        if (!inverseProjection.PerspectiveMultiplyPoint3(Vector3f(1, 1, 1), corner))
            corner = Vector3f(0, 0, 0);
        // r is how much longer the ray to a far corner is than its depth, about 1.73 for a square
        // 90 degree view.
        const float r = zFar > 0.0f ? Magnitude(corner) / zFar : 0.0f;
        const float d = ShadowSphereOffset(camera);
        if (r > 0.0f)
            distance = shadowDistance * (d + std::sqrt(d * d + r * r * (1.0f - 2.0f * d))) / (r * r);
    }
    const float t = (distance - zNear) / (zFar - zNear);
    // Written as a negated comparison so that a NaN, as from equal near and far planes, also ends
    // here.
    if (!(t > 1e-5f))
        return;
    Vector3f corners[8], slice[8];
    FrustumCornersFromMatrix(stable ? inverseProjection : pass.data.cullData.clipToWorld, corners);
    const float* fractions = pass.data.cascades.splitFractions;
    // Split fractions cover the shadow range, while SliceFrustumCorners needs fractions of the
    // whole near to far range, hence the factor t. With near 1, far 1001 and a distance of 101, t
    // is 0.1, and the second of four cascades (1/15 to 3/15) runs from 7.67 to 21.
    const float t0 = fractions[index] * t, t1 = fractions[index + 1] * t;
    cascade.nearDistance = zNear + (zFar - zNear) * t0;
    cascade.farDistance = zNear + (zFar - zNear) * t1;
    SliceFrustumCorners(corners, t0, t1, slice);

    Vector3f axes[3] = {pass.lightToWorld.MultiplyVector3(Vector3f(1, 0, 0)), pass.lightToWorld.MultiplyVector3(Vector3f(0, 1, 0)),
                        pass.lightToWorld.MultiplyVector3(Vector3f(0, 0, 1))};
    dynamic_array<Vector3f> points;
    if (close)
    {
        ClipFrustumFacesToPlanes(slice, axes[2], pass.receivers, points);
        // No points means nothing in this slice receives a shadow. The cascade gets a plain view
        // and projection but stays invalid, so no casters are drawn for it.
        if (points.empty())
        {
            cascade.view = Matrix4x4f();
            cascade.projection.MakeOrtho(-1, 1, -1, 1, 0.1f, 10.0f);
            return;
        }
    }
    const Vector3f halfDiagonal = (pass.casterBounds.GetMax() - pass.casterBounds.GetMin()) * 0.5f;
    // This eye is just an origin for the measurements in FinishCascade. Its offset cancels out
    // when the centre is put together there, and the final eye is placed from the depth range.
    const Vector3f eye = pass.casterBounds.GetCenter() - axes[2] * (1.2f * Magnitude(halfDiagonal));
    if (stable)
    {
        Vector3f center;
        float radius;
        FrustumCornersBoundingSphere(slice, center, radius);
        // The centre is still in view space here, where points ahead of the camera have a negative
        // z, hence the absolute value. The sphere reaches past its slice, so the far distance is
        // capped at the shadow distance. The next line moves the centre to world space.
        cascade.farDistance = std::min(shadowDistance, std::fabs(center.z) + radius);
        cascade.sphereCenter = camera.GetCameraToWorldMatrix().MultiplyPoint3(center);
        cascade.sphereRadius = radius;
        // Six points at plus and minus the radius along the light's axes make FinishCascade arrive
        // at a square of exactly two radii, whatever the direction of the light.
        Vector3f sphereBox[6];
        for (int i = 0; i < 3; ++i)
        {
            sphereBox[2 * i] = cascade.sphereCenter + axes[i] * radius;
            sphereBox[2 * i + 1] = cascade.sphereCenter - axes[i] * radius;
        }
        FinishCascade(pass, cascade, axes, eye, sphereBox, 6);
    }
    else if (close)
        FinishCascade(pass, cascade, axes, eye, points.data(), points.size());
    else
        FinishCascade(pass, cascade, axes, eye, slice, 8);
}

// Narrows each caster's cascade bits to the cascades it can shadow.
void SelectCascadeCasters(const DirectionalPass& pass, const ShadowCascade* cascades, int count, const Vector3f& lightDirection,
                          ShadowCasters& casters)
{
    // Each caster starts in every cascade (four cascades give binary 1111), and the tests below
    // can only clear bits. A single close-fitted cascade has no test to run, so it returns early.
    const uint32_t all = (1u << count) - 1u;
    for (ShadowCaster& caster : casters)
        caster.cascadeMask = all;
    if (pass.projectionMode == 0 && count == 1)
        return;
    const bool stable = pass.projectionMode == 1;
    const ShadowCullData& cull = pass.data.cullData;
    const Matrix4x4f& basis = pass.lightToWorld;
    Plane planes[kMaxShadowCascades][kMaxCasterCullPlanes];
    int planeCounts[kMaxShadowCascades] = {};
    Vector3f circles[kMaxShadowCascades];
    for (int i = 0; i < count; ++i)
    {
        const ShadowCascade& cascade = cascades[i];
        if (!cascade.valid)
            continue;
        // A shadow travels along the light's z axis, so that coordinate is dropped: the cascade's
        // sphere becomes a circle in the plane of the light's right and up axes, and casters are
        // compared with it in the same plane.
        if (stable)
            circles[i] = Vector3f(Dot(cascade.sphereCenter, basis.GetAxisX()), Dot(cascade.sphereCenter, basis.GetAxisY()), 0.0f);
        if (count > 1)
        {
            Plane cascadePlanes[6];
            std::copy(cull.shadowPlanes, cull.shadowPlanes + 6, cascadePlanes);
            cascadePlanes[kPlaneNear].distance += cascade.nearDistance - pass.camera.GetNear();
            // The shadow planes end at the shadow distance, so the offset is measured from there:
            // a cascade that ends at 21 of 101 shifts the far plane by -80, and one that ends at
            // 101 by 0.
            cascadePlanes[kPlaneFar].distance += cascade.farDistance - cull.shadowDistance;
            // The four side planes are the same for all cascades and cannot tell one from another,
            // so they are skipped. So are the near plane of the first cascade and the far plane of
            // the last, which are the ends of the shadow range itself.
            const bool skip[6] = {true, true, true, true, i == 0, i == count - 1};
            // The two ratios scale the camera's near and far corners to the cascade's depths. That
            // holds for a perspective camera, where corners slide along rays from the eye, and
            // RenderShadowMap allows more than one cascade for those cameras only.
            planeCounts[i] = CalculateCasterCullPlanes(cascadePlanes, cull.clipToWorld, cull.cameraPosition,
                                                       cascade.nearDistance / pass.camera.GetNear(),
                                                       cascade.farDistance / pass.camera.GetFar(), kLightDirectional, lightDirection,
                                                       planes[i], skip);
        }
    }
    for (ShadowCaster& caster : casters)
    {
        const Vector3f center = caster.worldAABB->GetCenter();
        const float radius = Magnitude(caster.worldAABB->GetExtent());
        const Vector3f flat(Dot(center, basis.GetAxisX()), Dot(center, basis.GetAxisY()), 0.0f);
        for (int j = 0; j < count; ++j)
        {
            if (stable)
            {
                const float reach = radius + cascades[j].sphereRadius;
                // Clears the bit when the caster's bounding sphere and the cascade's sphere do not
                // overlap seen along the light. Comparing squares avoids a square root, and
                // spheres that just touch are kept.
                if (SqrMagnitude(flat - circles[j]) > reach * reach)
                    caster.cascadeMask &= ~(1u << j);
            }
            if (count > 1 && (caster.cascadeMask & (1u << j)) != 0 && cascades[j].valid &&
                !AABBInsidePlanes(*caster.worldAABB, planes[j], planeCounts[j]))
                caster.cascadeMask &= ~(1u << j);
        }
    }
}

void RenderDirectional(ShadowRenderData& data, Camera& camera, Light& light, const Matrix4x4f& lightToWorld,
                       const MinMaxBox& receivers, const MinMaxBox& casterBounds, RenderTexture& texture, ShadowCasters& casters,
                       const ShadowCasterParts& parts, Matrix4x4f outMatrices[kMaxShadowCascades])
{
    ActivateRenderTexture(&texture, 0, 0);
    // The whole texture is cleared once, before the cascades are drawn side by side in it;
    // clearing again inside the loop could wipe tiles that are already finished.
    ClearShadowTarget();
    const int count = data.cascades.cascadeCount;
    // One cascade fills the texture, two sit next to each other and four form a 2 by 2 grid.
    // RenderShadowMap halves the height for two cascades, so a 2048 x 1024 texture still has
    // square tiles of 1024.
    const int columns = count == 1 ? 1 : 2, rows = count == 4 ? 2 : 1;
    const int tileWidth = texture.GetWidth() / columns, tileHeight = texture.GetHeight() / rows;
    const DirectionalPass pass = {data, camera, lightToWorld, receivers, casterBounds, Quality().shadowProjection, tileWidth, tileHeight};
    ShadowCascade cascades[kMaxShadowCascades];
    for (int i = 0; i < count; ++i)
        FitCascade(pass, i, cascades[i]);
    const Vector3f lightDirection = lightToWorld.GetAxisZ();
    for (int i = 0; i < count; ++i)
    {
        outMatrices[i] = cascades[i].valid ? cascades[i].worldToShadow : Matrix4x4f();
        // The fourth component is a squared radius. A valid cascade without a sphere gets 1e18,
        // which practically any squared distance falls below, and an invalid one gets minus
        // infinity, which none can.
        data.cascades.splitSpheres[i] = cascades[i].valid && cascades[i].sphereRadius > -1e9f
                                            ? Vector4f(cascades[i].sphereCenter.x, cascades[i].sphereCenter.y, cascades[i].sphereCenter.z,
                                                       cascades[i].sphereRadius * cascades[i].sphereRadius)
                                            : Vector4f(0, 0, 0, cascades[i].valid ? 1e18f : -std::numeric_limits<float>::infinity());
    }
    SelectCascadeCasters(pass, cascades, count, lightDirection, casters);

    GfxDevice& device = CurrentGfxDevice();
    const ShadowIds& ids = Ids();
    for (int i = 0; i < count; ++i)
    {
        const ShadowCascade& cascade = cascades[i];
        if (!cascade.valid)
            continue;
        LoadShadowView(cascade.projection, cascade.view);
        // Must follow LoadShadowView, because it reads back the projection that call has just
        // loaded. For an orthographic projection this element shrinks as the depth range grows, so
        // the bias is scaled to the range of the cascade.
        SetBuiltinVector(ids.lightShadowBias,
                         Vector4f(-device.ReadDeviceProjectionMatrix().Get(2, 2) * light.GetShadows().m_Bias, 1.0f, 0.0f, 0.0f));
        SetProjectionParams(cascade.lightNear, cascade.lightFar);
        const int column = i % columns, row = i / columns;
        // Squeezes the 0 to 1 coordinates of the cascade into its tile. In a 2 by 2 grid cascade 1
        // is at column 1, row 0, so x becomes 0.5x + 0.5 and y becomes 0.5y.
        Matrix4x4f atlas;
        atlas.Get(0, 0) = 1.0f / columns;
        atlas.Get(1, 1) = 1.0f / rows;
        atlas.Get(0, 3) = float(column) / columns;
        atlas.Get(1, 3) = float(row) / rows;
        outMatrices[i] = atlas * cascade.worldToShadow;
        // A single cascade leaves a rim of one texel undrawn. The rim keeps the cleared depth of
        // 1, so a lookup that lands on it finds no caster.
        if (count == 1)
            device.ApplyViewport(1, 1, tileWidth - 2, tileHeight - 2);
        else
            device.ApplyViewport(column * tileWidth, row * tileHeight, tileWidth, tileHeight);
        RenderShadowCasters(i, lightDirection, casters, parts);
    }
}

// Draws the casters six times, once per cube face. Unlike the other two routines it writes no
// matrix, since the cube is looked up by direction, with the light's position and inverse range
// given to the shader.
void RenderPoint(Light& light, const Vector3f& position, RenderTexture& texture, ShadowCasters& casters, const ShadowCasterParts& parts)
{
    static const float kFaceRows[6][9] = {{0, 0, -1, 0, -1, 0, -1, 0, 0}, {0, 0, 1, 0, -1, 0, 1, 0, 0},
                                          {1, 0, 0, 0, 0, 1, 0, -1, 0},   {1, 0, 0, 0, 0, -1, 0, 1, 0},
                                          {1, 0, 0, 0, -1, 0, 0, 0, -1},  {-1, 0, 0, 0, -1, 0, 0, 0, 1}};
    const float range = light.GetRange();
    SetBuiltinVector(Ids().lightPositionRange, Vector4f(position.x, position.y, position.z, 1.0f / range));
    // Lights with a range below 1 get a nearer near plane: range 10 gives 0.01 and range 0.5 gives
    // 0.005. The far plane lies one percent past the range, so casters right at its edge are not
    // clipped.
    const float zNear = std::min(0.01f, 0.01f * range), zFar = 1.01f * range;
    Matrix4x4f projection;
    // Six square views of 90 degrees meet exactly at their edges and cover all directions; a
    // smaller angle would leave gaps between the faces.
    projection.MakePerspective(90.0f, 1.0f, zNear, zFar);
    Matrix4x4f translation;
    translation.MakeTranslation(-position);
    for (int face = 0; face < 6; ++face)
    {
        // The back ends bind the cube texture as a whole; the face's view is what tells them apart.
        ActivateRenderTexture(&texture, 0, 0);
        ClearShadowTarget();
        const float* r = kFaceRows[face];
        Matrix4x4f rotation;
        rotation.MakeFromAxes(Vector3f(r[0], r[1], r[2]), Vector3f(r[3], r[4], r[5]), Vector3f(r[6], r[7], r[8]));
        const Matrix4x4f view = rotation * translation;
        LoadShadowView(projection, view);
        SetProjectionParams(zNear, zFar);
        Plane planes[kFrustumPlaneCount];
        ExtractProjectionPlanes(projection * view, planes);
        // The one mask bit is rewritten for each face, so a caster that straddles an edge is drawn
        // into both faces. Only the first four planes, the sides, are tested.
        for (ShadowCaster& caster : casters)
            caster.cascadeMask = AABBInsidePlanes(*caster.worldAABB, planes, 4) ? 1u : 0u;
        RenderShadowCasters(0, Vector3f(0, 0, 0), casters, parts);
    }
}

void RenderSpot(Light& light, Tarnu::Transform& transform, RenderTexture& texture, ShadowCasters& casters, const ShadowCasterParts& parts,
                Matrix4x4f outMatrices[kMaxShadowCascades])
{
    ActivateRenderTexture(&texture, 0, 0);
    ClearShadowTarget();
    // The light's local space looks along positive z and a view along negative z, so z is
    // mirrored. Using the matrix without scale keeps a scaled light object from distorting the
    // map.
    Matrix4x4f flip;
    flip.MakeScale(Vector3f(1.0f, 1.0f, -1.0f));
    const Matrix4x4f view = flip * transform.GetWorldToLocalMatrixNoScale();
    // The near plane follows the range, so the far to near ratio is 25 for any spot light: a range
    // of 50 gives 2 to 50. Casters closer to the light than that are cut off.
    const float zNear = 0.04f * light.GetRange(), zFar = light.GetRange();
    Matrix4x4f projection;
    projection.MakePerspectiveCotangent(light.GetSpotCotangent(), zNear, zFar);
    LoadShadowView(projection, view);
    SetBuiltinVector(Ids().lightShadowBias, Vector4f(light.GetShadows().m_Bias, 0.0f, 0.0f, 0.0f));
    outMatrices[0] = TextureBias() * (projection * view);
    SetProjectionParams(zNear, zFar);
    for (ShadowCaster& caster : casters)
        caster.cascadeMask = 1u;
    RenderShadowCasters(0, transform.GetLocalToWorldMatrixNoScale().GetAxisZ(), casters, parts);
}
} // namespace

void InitShadowKeywords() { Ids(); }

bool DeviceSupportsShadows()
{
    const GraphicsCaps& caps = gGraphicsCaps;
    // One answer serves all light types: the cube map requirement matters to point lights, yet
    // without it the device reports no shadow support at all.
    return caps.hasRenderToTexture && caps.shaderCaps >= 20 && caps.supportedRenderTextureFormats[kRTFormatDepth] &&
           caps.hasRenderToCubemap && caps.npotRenderTextureSupport != kNPOTNone;
}

void SetNoShadowKeywords()
{
    SetKeyword(kOff, true);
    for (int keyword = kDepth; keyword < kShadowKeywordCount; ++keyword)
        SetKeyword(ShadowKeyword(keyword), false);
}

// kOff and kNative are cleared first and kNative is turned on again only in the branches that
// sample a native shadow map. Point lights never get it, which matches the colour format
// RenderShadowMap picks for their cubes.
void SetShadowKeywords(int lightType, int shadowType, bool screenSpace, bool softAllowed)
{
    SetKeyword(kOff, false);
    SetKeyword(kNative, false);
    SetKeyword(kSoft, shadowType == kLightShadowsSoft && softAllowed);
    SetKeyword(kSplitSpheres, shadowType != kLightShadowsNone && lightType == kLightDirectional && Quality().shadowProjection == 1);
    const bool native = gGraphicsCaps.hasNativeShadowMap;
    if (screenSpace)
    {
        SetKeyword(kScreen, true);
        SetKeyword(kDepth, false);
        SetKeyword(kCube, false);
        if (native && !gGraphicsCaps.hasShadowCollectorPass)
            SetKeyword(kNative, true);
    }
    else if (lightType == kLightPoint)
    {
        SetKeyword(kCube, true);
        SetKeyword(kDepth, false);
        SetKeyword(kScreen, false);
    }
    else
    {
        SetKeyword(kDepth, true);
        SetKeyword(kCube, false);
        SetKeyword(kScreen, false);
        if (native)
            SetKeyword(kNative, true);
    }
}

// Each cascade is twice as deep as the one before it: widths 1, 2, 4, 8 of 15, or 1 and 2 of 3.
// With near 1 and far 151 the four splits fall at 11, 31 and 71. Entries beyond count are left
// untouched, and count must be 1, 2 or 4.
void CalculateCascadeSplits(float zNear, float zFar, int count, float distances[kMaxShadowCascades + 1],
                            float fractions[kMaxShadowCascades + 1])
{
    distances[0] = zNear;
    distances[count] = zFar;
    fractions[0] = 0.0f;
    fractions[count] = 1.0f;
    if (count == 4)
    {
        fractions[1] = 1.0f / 15.0f;
        fractions[2] = 3.0f / 15.0f;
        fractions[3] = 7.0f / 15.0f;
    }
    else if (count == 2)
        fractions[1] = 1.0f / 3.0f;
    else
        return;
    for (int i = 1; i < count; ++i)
        distances[i] = zNear + (zFar - zNear) * fractions[i];
}

int ShadowCascadeCountOf(int qualityCascades) { return qualityCascades == 2 || qualityCascades == 4 ? qualityCascades : 1; }

int CalculateShadowMapSize(int lightType, float extent, int viewportSize, int shift, bool largeMemory, int maxRenderTextureSize,
                           int maxCubeMapSize)
{
    int size, minimum, maximum;
    switch (lightType)
    {
    case kLightSpot:
        size = NextPow2(int(2.0f * extent));
        minimum = 16;
        maximum = std::min(largeMemory ? 2048 : 1024, maxRenderTextureSize);
        break;
    case kLightDirectional:
        size = NextPow2(int(3.8f * float(viewportSize)));
        minimum = 32;
        maximum = std::min(largeMemory ? 4096 : 2048, maxRenderTextureSize);
        break;
    case kLightPoint:
        size = NextPow2(int(extent));
        minimum = 16;
        maximum = std::min(largeMemory ? 1024 : 512, maxCubeMapSize);
        break;
    default: return 128;
    }
    // The shift comes before the clamp, so a lower quality does not always shrink the map. A 1920
    // pixel view gives 7296, rounded up to 8192; shifts of 0 and 1 both end at 4096 with large
    // memory. If the maximum is below the minimum, a size under the minimum still returns the
    // minimum.
    size >>= shift;
    return size < minimum ? minimum : std::min(size, maximum);
}

// Halves both sides until the estimate drops below the budget. Once a side is under 10 one last
// halving is made and the loop ends, so a budget of zero or less takes 64 down to 4 and returns
// false. Width and height are changed even on failure.
bool FitShadowMapToBudget(int& width, int& height, int format, bool cube, int budgetKB)
{
    for (;;)
    {
        const int estimate = EstimateRenderTextureMemory(width, height, 1, format, kDepthFormat16, cube ? kTexDimCube : kTexDim2D, false);
        if (estimate / 1024 < budgetKB)
            break;
        const bool last = width < 10 || height < 10;
        width /= 2;
        height /= 2;
        if (last)
            break;
    }
    return width >= 5 && height >= 5;
}

// Returns a pool texture that stays acquired, so the caller has to release it, or null when there
// is nothing to draw or no memory for it. The cascade info may already have been overwritten when
// null is returned. For a point light the first matrix is not written.
RenderTexture* RenderShadowMap(ShadowRenderData& data, const MinMaxBox& receiverBounds, bool excludeLightmapped, Light& light,
                               Matrix4x4f outMatrices[kMaxShadowCascades])
{
    if (receiverBounds.IsEmpty() || data.cullData.camera == nullptr)
        return nullptr;
    Camera& camera = *data.cullData.camera;
    const QualitySetting& quality = Quality();
    const GraphicsCaps& caps = gGraphicsCaps;
    GfxDevice& device = CurrentGfxDevice();
    const int lightType = light.GetType();
    // A light resolution of -1 means the quality level decides. The value has to lie in 0 to 3: 3
    // gives a shift of 0 and the full size, each step down halves it, and a larger value would
    // make the shift negative.
    const int resolution = light.GetShadows().m_Resolution == -1 ? quality.shadowResolution : light.GetShadows().m_Resolution;
    ShadowCascadeInfo& info = data.cascades;
    info.resolutionShift = 3 - resolution;

    const float zNear = camera.GetNear();
    if (lightType == kLightDirectional && !camera.GetOrthographic())
    {
        info.cascadeCount = device.GetRenderer() == kGfxRendererOpenGLES20 ? 1 : ShadowCascadeCountOf(quality.shadowCascades);
        CalculateCascadeSplits(zNear, data.cullData.shadowDistance, info.cascadeCount, info.splitDistances, info.splitFractions);
        // Entries past the last cascade keep growing by a tenth, so the array stays ascending and
        // the unused ranges lie beyond the shadow distance. With one cascade ending at 100 they
        // become 110, 121 and 133.1.
        for (int i = info.cascadeCount + 1; i <= kMaxShadowCascades; ++i)
        {
            info.splitDistances[i] = 1.1f * info.splitDistances[i - 1];
            info.splitFractions[i] = 1.1f * info.splitFractions[i - 1];
        }
    }
    else
    {
        info.cascadeCount = 1;
        CalculateCascadeSplits(zNear, data.cullData.shadowDistance, 1, info.splitDistances, info.splitFractions);
    }
    // A squared radius of minus infinity contains no point, so unused cascades are never matched.
    // RenderDirectional later replaces the entries of the cascades in use.
    for (int i = 0; i < kMaxShadowCascades; ++i)
        info.splitSpheres[i] = Vector4f(0, 0, 0, -std::numeric_limits<float>::infinity());
    for (int i = info.cascadeCount; i < kMaxShadowCascades; ++i)
        outMatrices[i].MakeZero();

    const Rectf viewport = camera.GetScreenViewportRect();
    const float* rect = light.GetScreenRect();
    // The light's screen rectangle is in fractions of the viewport, so this is its longer side in
    // pixels. Spot and point maps are sized from it, which gives lights that look small a small
    // map.
    const float extent = std::max(viewport.width * rect[2], viewport.height * rect[3]);
    const bool large = caps.videoMemoryMB >= 480.0f;
    const int side = CalculateShadowMapSize(lightType, extent, int(std::max(viewport.width, viewport.height)), info.resolutionShift,
                                            large, caps.maxRenderTextureSize, caps.maxCubeMapSize);
    const bool cube = lightType == kLightPoint;
    if (cube && !caps.hasRenderToCubemap)
        return nullptr;
    int width = side, height = info.cascadeCount == 2 ? side / 2 : side;
    const int format = cube ? kRTFormatARGB32 : (caps.hasNativeShadowMap ? kRTFormatShadowMap : kRTFormatDepth);
    const GfxDeviceStats& stats = device.GetFrameStats();
    // What is left of the video memory after the screen and the existing render textures; one map
    // may take up to 30 percent of it. With 400 MB left that is about 120 MB.
    const int freeKB = int(caps.videoMemoryMB * 1024.0f) - (stats.ScreenBytes() + stats.RenderTextureBytes()) / 1024;
    if (!FitShadowMapToBudget(width, height, format, cube, int(freeKB * 0.3f)))
        return nullptr;

    TempRenderTexturePool* pool = GetTempRenderTexturePool();
    if (pool == nullptr)
        return nullptr;
    RenderTexture* texture = pool->Acquire(width, height, kDepthFormat16, format, cube ? kTempRenderTextureCube : 0, kTempReadWriteLinear);
    if (texture == nullptr)
        return nullptr;
    texture->GetSettings().m_FilterMode =
        format == kRTFormatShadowMap && (caps.hasShadowCollectorPass || light.GetShadows().m_Type == kLightShadowsSoft) ? 1 : 0;
    texture->ApplySettings();
    // From Acquire onward each failing exit has to hand the texture back to the pool, or it would
    // stay in use with nobody holding it.
    if (!texture->IsCreated() && !texture->Create())
    {
        pool->Release(texture);
        return nullptr;
    }

    // Each caster refers to its materials by a range of indices into parts, not by pointer, so
    // parts can grow and move in memory while culling fills both arrays.
    ShadowCasters casters;
    ShadowCasterParts parts;
    casters.reserve(64);
    parts.reserve(64);
    ShadowCasterCullContext context;
    context.casters = &casters;
    context.parts = &parts;
    context.excludeLightmapped = excludeLightmapped;
    IntermediateRendererList& intermediates = camera.GetIntermediateRenderers();
    // The count is taken before culling runs, and both exits below pass this same value to
    // ClearIntermediateRenderers.
    const size_t intermediateCount = intermediates.size();
    const uint32_t mask = light.GetCullingMask() & camera.GetCullingMask();
    // Culling is skipped when the shadow range ends at or before the near plane or when light and
    // camera share no layer. The caster list is then empty and the next test returns null.
    if (data.cullData.shadowDistance > zNear && mask != 0)
    {
        context.layerMask = mask;
        CullShadowCasters(light, data.cullData, context);
    }
    if (casters.empty())
    {
        ClearIntermediateRenderers(intermediates, intermediateCount);
        pool->Release(texture);
        return nullptr;
    }
    {
        // Wireframe is off for this scope only and restored at its closing brace; casters drawn as
        // lines would leave holes in their shadows.
        WireframeModeOverride wireframe(false);
        const MinMaxBox& casterBounds = context.casterBounds.IsEmpty() ? receiverBounds : context.casterBounds;
        Tarnu::GameObject* gameObject = light.GetGameObject();
        Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
        if (transform != nullptr)
        {
            const Matrix4x4f lightToWorld = transform->GetLocalToWorldMatrixNoScale();
            switch (lightType)
            {
            case kLightPoint: RenderPoint(light, transform->GetWorldPosition(), *texture, casters, parts); break;
            case kLightDirectional:
                RenderDirectional(data, camera, light, lightToWorld, receiverBounds, casterBounds, *texture, casters, parts, outMatrices);
                break;
            case kLightSpot: RenderSpot(light, *transform, *texture, casters, parts, outMatrices); break;
            default: break;
            }
        }
    }
    // Runs after the drawing, because the casters still point to their renderers until then.
    ClearIntermediateRenderers(intermediates, intermediateCount);
    return texture;
}

// Draws the casters marked for one cascade with the view and projection already loaded, into the
// current viewport. The view and world matrices are put back at the end, so the next cascade or
// face starts from a known state.
void RenderShadowCasters(int cascadeIndex, const Vector3f&, const ShadowCasters& casters, const ShadowCasterParts& parts)
{
    // Shifting a 32 bit value by 32 or more is undefined, so such an index draws nothing.
    if (cascadeIndex >= 32)
        return;
    const uint32_t bit = 1u << cascadeIndex;
    GfxDevice& device = CurrentGfxDevice();
    const Matrix4x4f savedView = device.ReadViewMatrix();
    const Matrix4x4f savedWorld = device.ReadWorldMatrix();
    device.SetInverseScale(1.0f);
    int selected = 0;
    for (const ShadowCaster& caster : casters)
        selected += (caster.cascadeMask & bit) != 0 ? 1 : 0;
    device.GetFrameStats().Counters().shadowCasterCount += selected;
    for (const ShadowCaster& caster : casters)
    {
        if ((caster.cascadeMask & bit) == 0)
            continue;
        BaseRenderer& renderer = *caster.node->renderer;
        // A renderer that has moved or changed its bounds is updated first; otherwise its shadow
        // would be drawn with the old world matrix.
        const TransformInfo& transform = renderer.IsTransformDirty() || renderer.IsBoundsDirty() ? renderer.UpdateTransformInfo()
                                                                                                : renderer.GetTransformInfo();
        device.LoadWorldMatrixWithType(transform.worldMatrix, transform.transformType);
        for (int p = caster.beginPart; p < caster.endPart; ++p)
        {
            const ShadowCasterPart& part = parts[p];
            // The renderer's own properties go in before the pass is applied, so the pass can pick
            // them up. A null result from the pass means this part is not drawn.
            ApplyCustomProperties(renderer, *part.material, part.shader, part.subShaderIndex);
            if (const VertexChannelBindings* channels = part.material->ApplyShadowCasterPass(part.shader, part.subShaderIndex))
                renderer.Render(part.subMeshIndex, *channels);
        }
    }
    device.LoadViewMatrix(savedView);
    device.LoadWorldMatrix(savedWorld);
}

void SetCascadeShaderParams(const Matrix4x4f matrices[kMaxShadowCascades], const float splitDistances[kMaxShadowCascades + 1],
                            const Vector4f splitSpheres[kMaxShadowCascades])
{
    BuiltinShaderParamValues& values = CurrentGfxDevice().GetBuiltinParamValues();
    // Starts at 1, so the first cascade's matrix is not set by this function.
    for (int i = 1; i < kMaxShadowCascades; ++i)
        values.SetMatrixParam(kShaderMatWorldToShadow + i, matrices[i]);
    const ShadowIds& ids = Ids();
    // Near and far are the same array shifted by one, so each cascade's far value is the next
    // one's near value. All five distances are read, which is why RenderShadowMap also fills the
    // entries past the last cascade.
    SetBuiltinVector(ids.splitsNear, Vector4f(splitDistances[0], splitDistances[1], splitDistances[2], splitDistances[3]));
    SetBuiltinVector(ids.splitsFar, Vector4f(splitDistances[1], splitDistances[2], splitDistances[3], splitDistances[4]));
    for (int i = 0; i < kMaxShadowCascades; ++i)
        SetBuiltinVector(ids.splitSpheres[i], splitSpheres[i]);
    SetBuiltinVector(ids.splitSqRadii, Vector4f(splitSpheres[0].w, splitSpheres[1].w, splitSpheres[2].w, splitSpheres[3].w));
}

// The old mode is saved in the initialiser, before the body changes it, so nested overrides unwind
// to the right mode in reverse order.
WireframeModeOverride::WireframeModeOverride(bool wireframe) : m_Saved(CurrentGfxDevice().GetWireframeMode())
{
    CurrentGfxDevice().SetWireframeMode(wireframe);
}

WireframeModeOverride::~WireframeModeOverride() { CurrentGfxDevice().SetWireframeMode(m_Saved); }
