/*
 * Decides which lights affect one object and hands the choice to the device. RankLightsForObject
 * tests the culled lights against the object and sorts the survivors by importance. The two Select
 * functions turn that ranking into a block appended to a byte buffer and return its offset, since
 * the buffer may move as it grows; they cut the shared ranking scratch back to its old size before
 * returning. The Setup functions then write chosen lights to the current device, ahead of the
 * draws that use them.
 */
#include "Runtime/Camera/LightSelection.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Culler.h"
#include "Runtime/Camera/Light.h"
#include "Runtime/Camera/LightProbes.h"
#include "Runtime/Camera/LightmapSettings.h"
#include "Runtime/Camera/ProjectionPlanes.h"
#include "Runtime/Camera/SceneLights.h"
#include "Runtime/Filters/Renderer.h"
#include "Runtime/Geometry/Intersection.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Math/ColorSpaceConversion.h"
#include "Runtime/Math/Sphere.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Transform/Transform.h"

namespace
{
float Luminance(const ColorRGBAf& c)
{
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

bool OverlapsStrictly(const AABB& a, const AABB& b)
{
    const Vector3f d = a.GetCenter() - b.GetCenter();
    const Vector3f e = a.GetExtent() + b.GetExtent();
    return std::fabs(d.x) < e.x && std::fabs(d.y) < e.y && std::fabs(d.z) < e.z;
}

bool IsBakedFor(const Light& light, int lightmapping)
{
    return light.GetType() != kLightArea && light.IsActuallyLightmapped() && light.GetLightmapping() == lightmapping;
}

bool SpotReachesObject(const Light& light, const CulledLight& culled, const VisibleNode& node)
{
    if (!OverlapsStrictly(node.transform.worldAABB, culled.bounds))
        return false;
    const float range = light.GetRange();
    Matrix4x4f projection;
    projection.MakePerspectiveCotangent(light.GetSpotCotangent(), std::max(range * 1e-5f, 1e-4f), range);
    Matrix4x4f flip;
    flip.MakeScale(Vector3f(1.0f, 1.0f, -1.0f));
    // The chain starts in the object's own space, so the extracted planes lie there too and can be
    // tested against the local box, which fits a rotated object closer than its world box.
    const Matrix4x4f toClip = projection * flip * light.GetWorldToLightMatrix() * node.transform.worldMatrix;
    Plane planes[6];
    ExtractProjectionPlanes(toClip, planes);
    return AABBInsideFrustumPlanes(node.transform.localAABB, planes);
}

bool PointReachesObject(const Light& light, const CulledLight& culled, const VisibleNode& node)
{
    if (!OverlapsStrictly(node.transform.worldAABB, culled.bounds))
        return false;
    const Matrix4x4f& world = node.transform.worldMatrix;
    const Vector3f offset = light.GetWorldPosition() - world.GetPosition();
    const float invScale = node.transform.invScale;
    // The axes carry the object's scale, so each dot product is the local coordinate times the
    // scale squared. At scale 2 an offset of 4 along x gives 8, and 8 * 0.25 = 2; a range of 10
    // becomes 5. A single inverse scale makes this exact for uniform scaling.
    const Vector3f local(Dot(world.GetAxisX(), offset), Dot(world.GetAxisY(), offset), Dot(world.GetAxisZ(), offset));
    return SphereIntersectsAABB(node.transform.localAABB, Sphere(local * (invScale * invScale), light.GetRange() * invScale));
}

// Unlike LightAttenuationFalloff this does not reach 0 at the range: at half the range it is 1 /
// 7.25, at the full range 1 / 26.
float Attenuation(float sqrDistance, float range)
{
    return 1.0f / (1.0f + sqrDistance * 25.0f / (range * range));
}

ColorRGBAf ActiveSpaceColor(const ColorRGBAf& color)
{
    return ActiveColorSpace() == kLinearColorSpace ? GammaToLinearSpace(color) : color;
}

// The light transform's direction of (0, 0, -1).
Vector3f LightDirection(Light& light)
{
    Tarnu::GameObject* gameObject = light.GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr;
    return transform != nullptr ? transform->TransformDirection(Vector3f(0, 0, -1)) : Vector3f(0, 0, -1);
}

// Indexes of the light parameters the forward passes write, looked up once.
struct ForwardLightParams
{
    int posX, posY, posZ, atten, lightPos, lightColor, lightMatrix;
    int vertexColor[kMaxForwardVertexLights];
};

const ForwardLightParams& ForwardParams()
{
    // The lookups run once, on the first call. The vertex colours are not looked up by name and
    // rely on consecutive indexes from kShaderVecLightColor0.
    static const ForwardLightParams params = [] {
        ForwardLightParams p = {};
        LookupBuiltinVectorParam("tarnu_4LightPosX0", p.posX);
        LookupBuiltinVectorParam("tarnu_4LightPosY0", p.posY);
        LookupBuiltinVectorParam("tarnu_4LightPosZ0", p.posZ);
        LookupBuiltinVectorParam("tarnu_4LightAtten0", p.atten);
        LookupBuiltinVectorParam("_WorldSpaceLightPos0", p.lightPos);
        LookupBuiltinVectorParam("_LightColor0", p.lightColor);
        LookupBuiltinMatrixParam("_LightMatrix0", p.lightMatrix);
        for (int k = 0; k < kMaxForwardVertexLights; ++k)
            p.vertexColor[k] = kShaderVecLightColor0 + k;
        return p;
    }();
    return params;
}

// The per-pixel light's position (w 0: a direction), matrix, keyword, colour and texture.
void SetupPixelLight(Light& light, const Vector4f& position, float fade)
{
    const ForwardLightParams& ids = ForwardParams();
    BuiltinShaderParamValues& params = CurrentGfxDevice().GetBuiltinParamValues();
    params.SetVectorParam(ids.lightPos, position);
    Matrix4x4f lightMatrix;
    light.ComputeLightMatrix(light.GetWorldToLightMatrix(), lightMatrix);
    params.SetMatrixParam(ids.lightMatrix, lightMatrix);
    light.SetLightKeyword();
    light.SetupLightColorAndTexture(fade);
}

// A true result guarantees a Renderer and a non-null probe set, which SelectForwardLightsForObject
// then uses without checking. A set without cells counts as none, so it does not make the object
// drop its mode 1 baked lights.
bool UsesLightProbes(const VisibleNode& node)
{
    if (node.renderer == nullptr || node.renderer->GetRendererType() == RendererType(8))
        return false;
    const Renderer* renderer = dynamic_cast<const Renderer*>(node.renderer);
    if (renderer == nullptr || !renderer->GetUseLightProbes())
        return false;
    const LightmapSettings* settings = GetLightmapSettings();
    const LightProbes* probes = settings != nullptr ? settings->GetLightProbes() : nullptr;
    return probes != nullptr && !probes->tetrahedra.empty();
}

float FadeBetween(const RankedLight* ranked, int index)
{
    // Needs a ranked light on both sides. The fade is 0 when this light ties with the next and
    // near 1 when it ties with the previous, so a change of rank causes no jump; importances 5, 3,
    // 1 give 2 / 4.001, about 0.5. The small addend keeps three equal importances from dividing by
    // zero.
    const float span = ranked[index - 1].importance - ranked[index + 1].importance;
    if (span >= 1000.0f)
        return 1.0f;
    return std::clamp((ranked[index].importance - ranked[index + 1].importance) / (span + 0.001f), 0.0f, 1.0f);
}

template<class T> T* AppendBytes(dynamic_array<uint8_t>& buffer, size_t bytes, size_t& offset)
{
    // The offset stays valid when the buffer grows; the returned pointer does not. The new bytes
    // are uninitialised.
    offset = buffer.size();
    buffer.resize_uninitialized(offset + bytes);
    return reinterpret_cast<T*>(buffer.data() + offset);
}
}

int RankLightsForObject(const SceneLights& lights, const VisibleNode& node, uint32_t layerMask, RankedLights& scratch, bool skipBakedAutomatic)
{
    const size_t first = scratch.size();
    for (const CulledLight& culled : lights.GetCulledLights())
    {
        Light& light = *culled.light;
        if (skipBakedAutomatic && IsBakedFor(light, 1))
            continue;
        if ((light.GetCullingMask() & layerMask) == 0 || !light.HasArea())
            continue;
        if (light.GetType() == kLightSpot && !SpotReachesObject(light, culled, node))
            continue;
        if (light.GetType() == kLightPoint && !PointReachesObject(light, culled, node))
            continue;
        float importance = light.GetIntensity() * Luminance(light.GetColor());
        if (light.GetType() == kLightDirectional)
        {
            // Before the render mode is applied, a white directional light of intensity 1 ranks at
            // 16 with shadows and at 1 without.
            if (light.GetShadows().m_Type != kLightShadowsNone)
                importance *= 16.0f;
        }
        else
            importance *= Attenuation(SqrMagnitude(node.transform.worldAABB.GetCenter() - light.GetWorldPosition()), light.GetRange());
        // The offset parts the render modes into bands as long as plain importances stay well
        // under 1000: 16 becomes 1016 for an important light and -984 for a not important one.
        if (light.GetRenderMode() == kLightRenderModeImportant)
            importance += 1000.0f;
        else if (light.GetRenderMode() == kLightRenderModeNotImportant)
            importance -= 1000.0f;
        scratch.push_back(RankedLight{&light, importance, culled.onScreen});
    }
    // Insertion sort (few lights, no allocation), stable so that equal importances keep the ring's
    // order from run to run.
    for (size_t i = first + 1; i < scratch.size(); ++i)
    {
        const RankedLight moving = scratch[i];
        size_t j = i;
        for (; j > first && scratch[j - 1].importance < moving.importance; --j)
            scratch[j] = scratch[j - 1];
        scratch[j] = moving;
    }
    return int(scratch.size() - first);
}

void AddLightToSH(const VisibleNode& node, Light& light, float sh[kSHCoefficientFloats], float fade)
{
    const Vector3f center = node.transform.worldAABB.GetCenter();
    Vector3f direction(0, 0, 0);
    float intensity = light.GetIntensity();
    if (light.GetType() == kLightDirectional)
        direction = LightDirection(light);
    else
    {
        const Vector3f toLight = light.GetWorldPosition() - center;
        const float distance = Magnitude(toLight);
        if (distance > 1e-5f)
            direction = toLight / distance;
        const float range2 = light.GetRange() * light.GetRange();
        const Vector3f extent = node.transform.localAABB.GetExtent() / node.transform.invScale;
        const float extent2 = SqrMagnitude(extent);
        // An object larger than the range dims the light by the ratio of squares, and the distance
        // counts as at least the half diagonal. Range 5 and half diagonal 10 give 25 / 100 = 0.25,
        // then a further 1 / 101 for a light at the centre.
        if (extent2 > range2)
            intensity *= range2 / extent2;
        intensity *= Attenuation(std::max(SqrMagnitude(toLight), extent2), light.GetRange());
    }
    const ColorRGBAf color = ActiveSpaceColor(light.GetColor());
    const float scale = intensity * 2.0f * fade * 2.956793f;
    const float x = direction.x, y = direction.y, z = direction.z;
    // The nine real spherical harmonics up to the second band, in the order and with the signs
    // UploadSHToShaderParams expects. Direction (0, 0, 1) gives 0.2821 at index 0, 0.4886 at index
    // 2, 0.6308 at index 6 and zeros elsewhere.
    const float basis[9] = {0.2820948f,
                            -0.4886025f * y,
                            0.4886025f * z,
                            -0.4886025f * x,
                            1.0925485f * x * y,
                            -1.0925485f * y * z,
                            0.9461747f * (z * z - 1.0f / 3.0f),
                            -1.0925485f * x * z,
                            0.5462742f * (x * x - y * y)};
    for (int k = 0; k < 9; ++k)
    {
        sh[k * 3 + 0] += color.r * scale * basis[k];
        sh[k * 3 + 1] += color.g * scale * basis[k];
        sh[k * 3 + 2] += color.b * scale * basis[k];
    }
}

void UploadSHToShaderParams(const float sh[kSHCoefficientFloats])
{
    const float c0 = 0.2820948f, c1 = 0.3257350f, c2 = 0.2731371f, c3 = 0.0788479f;
    static const char* const kA[3] = {"tarnu_SHAr", "tarnu_SHAg", "tarnu_SHAb"};
    static const char* const kB[3] = {"tarnu_SHBr", "tarnu_SHBg", "tarnu_SHBb"};
    BuiltinShaderParamValues& params = CurrentGfxDevice().GetBuiltinParamValues();
    int index = 0;
    for (int channel = 0; channel < 3; ++channel)
    {
        // The minus signs below undo the negative basis terms, so light from +x gives a positive x
        // component. Coefficient 6 stands for 3z^2 - 1: its z^2 part goes to the second vector and
        // its constant part is taken off the first one's w.
        auto L = [&](int k) { return sh[k * 3 + channel]; };
        if (LookupBuiltinVectorParam(kA[channel], index))
            params.SetVectorParam(index, Vector4f(-c1 * L(3), -c1 * L(1), c1 * L(2), c0 * L(0) - c3 * L(6)));
        if (LookupBuiltinVectorParam(kB[channel], index))
            params.SetVectorParam(index, Vector4f(c2 * L(4), -c2 * L(5), 3.0f * c3 * L(6), -c2 * L(7)));
    }
    if (LookupBuiltinVectorParam("tarnu_SHC", index))
        params.SetVectorParam(index, Vector4f(c2 * 0.5f * sh[24], c2 * 0.5f * sh[25], c2 * 0.5f * sh[26], 1.0f));
}

size_t SelectForwardLightsForObject(const SceneLights& lights, const VisibleNode& node, const ForwardLightOptions& options,
                                    dynamic_array<uint8_t>& buffer, RankedLights& scratch)
{
    const size_t scratchStart = scratch.size();
    const bool probeLit = UsesLightProbes(node);
    const bool probeOnly = probeLit && !options.dualLightmaps;
    const uint32_t layerMask = 1u << (node.renderer != nullptr ? node.renderer->GetLayer() : 0);
    const int count = RankLightsForObject(lights, node, layerMask, scratch, options.lightmapped || probeOnly);
    // Valid only while the scratch does not grow, so nothing below may append to it before the
    // final trim.
    const RankedLight* ranked = scratch.data() + scratchStart;

    // Room for every ranked light on each side (plus the one that also goes to the vertex side);
    // the two runs are packed together at the end.
    const size_t capacity = size_t(count) + 1;
    size_t offset;
    AppendBytes<uint8_t>(buffer, sizeof(ObjectLightingBlock) + sizeof(Light*) * 2 * capacity, offset);
    // The header is filled on the stack and copied in at the end, once counts and fades are known;
    // the light pointers go straight into the buffer, which must keep its size until then.
    ObjectLightingBlock block;
    std::memset(block.sh, 0, sizeof(block.sh));
    block.mainLight = nullptr;
    block.additiveFade = block.vertexFade = 1.0f;
    Light** additive = reinterpret_cast<Light**>(buffer.data() + offset + sizeof(ObjectLightingBlock));
    Light** vertex = additive + capacity;
    int additiveCount = 0, vertexCount = 0;

    if (options.vertexLitFallback)
    {
        vertexCount = std::min({count, int(kMaxVertexLitLights), int(gGraphicsCaps.maxLights)});
        for (int i = 0; i < vertexCount; ++i)
            vertex[i] = ranked[i].light;
    }
    else
    {
        // A main light with a cookie, or with a culling mask that misses the object's layer, is
        // passed over; the loop below may then promote a directional light from the ranking.
        Light* candidate = lights.GetMainLight();
        if (candidate != nullptr && (candidate->GetCullingMask() & layerMask) != 0 && candidate->GetCookieInstanceID() == 0 &&
            !(probeOnly && IsBakedFor(*candidate, 1)))
            block.mainLight = candidate;
        // The factor is the inverse of the 0.2820948 that UploadSHToShaderParams applies to the
        // constant term, so ambient 0.2 is stored as about 0.709 and uploaded as 0.2 again.
        for (int c = 0; c < 3; ++c)
            block.sh[c] = (c == 0 ? options.ambient.r : c == 1 ? options.ambient.g : options.ambient.b) * 3.5449078f;

        // Rank of the automatic light that used up the per-pixel budget; -1 when nothing did, or
        // when an important light did.
        int cut = -1;
        for (int i = 0; i < count; ++i)
        {
            Light& light = *ranked[i].light;
            const bool realtimeOnLightmap = options.lightmapped && light.GetType() != kLightArea &&
                                            (!light.IsActuallyLightmapped() || light.GetLightmapping() == 0);
            // The main light belongs to the base pass. On a lightmapped object a realtime one
            // carries on to the per-pixel choice.
            if (&light == block.mainLight && !realtimeOnLightmap)
                continue;
            // Ranking order makes this the most important directional light that qualifies, and it
            // takes no place in the per-pixel budget.
            if (block.mainLight == nullptr && light.GetType() == kLightDirectional && light.GetRenderMode() != kLightRenderModeNotImportant &&
                light.GetCookieInstanceID() == 0 && !realtimeOnLightmap)
            {
                block.mainLight = &light;
                continue;
            }
            // Important lights ignore the budget but still use it up: with a budget of 2, one
            // important and three automatic lights on screen give two per-pixel lights, and the
            // other two go on to the cheaper paths.
            bool perPixel = light.GetRenderMode() == kLightRenderModeImportant ||
                            (light.GetRenderMode() == kLightRenderModeAuto && additiveCount < options.pixelLightCount);
            if (perPixel && options.noAdditivePass)
                perPixel = false;
            if (perPixel)
            {
                // An off-screen light is dropped outright: it takes no budget and does not fall
                // back to vertex lighting.
                if (!ranked[i].onScreen)
                    continue;
                additive[additiveCount++] = &light;
                if (additiveCount == options.pixelLightCount && light.GetRenderMode() != kLightRenderModeImportant)
                    cut = i;
                continue;
            }
            if (options.lightmapped)
                continue;
            // Vertex slots hold positions, so directional lights go to the harmonics, as do lights
            // left over once the slots are full.
            if (light.GetType() == kLightDirectional || vertexCount >= kMaxForwardVertexLights)
                AddLightToSH(node, light, block.sh, 1.0f);
            else
                vertex[vertexCount++] = &light;
        }

        const int before = additiveCount + vertexCount;
        bool cutBack = false;
        // FadeBetween reads the ranks on both sides, so a light at either end of the ranking keeps
        // full strength.
        if (cut >= 1 && cut < count - 1)
        {
            block.additiveFade = FadeBetween(ranked, cut);
            if (!options.lightmapped)
            {
                Light& faded = *ranked[cut].light;
                // What the additive pass loses is given back here: a fade of 0.7 leaves 0.3 for
                // the harmonics or the vertex slot.
                if (faded.GetType() == kLightDirectional)
                    AddLightToSH(node, faded, block.sh, 1.0f - block.additiveFade);
                else
                {
                    // The faded light goes in front because SetupForwardBaseLights scales slot 0
                    // by one minus the additive fade. If that overfills the slots, the last and
                    // least important one drops out.
                    std::copy_backward(vertex, vertex + vertexCount, vertex + vertexCount + 1);
                    vertex[0] = &faded;
                    if (++vertexCount > kMaxForwardVertexLights)
                    {
                        vertexCount = kMaxForwardVertexLights;
                        cutBack = true;
                    }
                }
            }
        }
        if (vertexCount > 0)
        {
            // Rank of the last vertex light when no ranked light was set aside: 2 additive and 4
            // vertex lights give 5, or 4 after the last one was dropped.
            const int v = cutBack ? before - 2 : before - 1;
            if (v >= 1 && v < count - 1 && ranked[v - 1].importance - ranked[v + 1].importance < 1000.0f)
                block.vertexFade = FadeBetween(ranked, v);
        }

        if (probeLit)
        {
            const Renderer* renderer = static_cast<const Renderer*>(node.renderer);
            Renderer& writable = const_cast<Renderer&>(*renderer);
            float probe[kLightProbeCoefficientCount];
            int32_t cell = writable.GetLightProbeSearchHint();
            int hint = cell;
            InterpolateLightProbes(*GetLightmapSettings()->GetLightProbes(), GetLightProbeInterpolationPosition(writable, &node.transform),
                                   &cell, probe, hint, nullptr, nullptr);
            writable.SetLightProbeSearchHint(cell);
            for (int k = 0; k < kSHCoefficientFloats && k < kLightProbeCoefficientCount; ++k)
                block.sh[k] += probe[k];
        }
    }

    block.additiveCount = additiveCount;
    block.vertexCount = vertexCount;
    std::memcpy(buffer.data() + offset, &block, sizeof(block));
    // The vertex run moves down to close the gap behind the additive run; a forward copy copes
    // with overlap because the target lies lower. With 5 ranked, 2 additive and 2 vertex lights,
    // slots 6 and 7 move to 2 and 3.
    std::copy(vertex, vertex + vertexCount, additive + additiveCount);
    buffer.resize_uninitialized(offset + sizeof(block) + sizeof(Light*) * (additiveCount + vertexCount));
    scratch.resize_uninitialized(scratchStart);
    return offset;
}

size_t SelectVertexLightsForObject(const SceneLights& lights, const VisibleNode& node, bool lightmapped, dynamic_array<uint8_t>& buffer,
                                   RankedLights& scratch)
{
    const size_t scratchStart = scratch.size();
    const uint32_t layerMask = 1u << (node.renderer != nullptr ? node.renderer->GetLayer() : 0);
    const int count = RankLightsForObject(lights, node, layerMask, scratch, lightmapped);
    const int n = std::min({count, int(kMaxVertexLitLights), int(gGraphicsCaps.maxLights)});
    size_t offset;
    AppendBytes<uint8_t>(buffer, sizeof(int) + sizeof(Light*) * n, offset);
    uint8_t* at = buffer.data() + offset;
    std::memcpy(at, &n, sizeof(int));
    // Behind the int count the pointers may be misaligned, so they are copied as bytes; a reader
    // has to do the same.
    for (int i = 0; i < n; ++i)
        std::memcpy(at + sizeof(int) + sizeof(Light*) * i, &scratch[scratchStart + i].light, sizeof(Light*));
    scratch.resize_uninitialized(scratchStart);
    return offset;
}

void SetupForwardBaseLights(const ObjectLightingBlock& block)
{
    UploadSHToShaderParams(block.sh);
    const ForwardLightParams& ids = ForwardParams();
    BuiltinShaderParamValues& params = CurrentGfxDevice().GetBuiltinParamValues();
    const int count = std::min(block.vertexCount, int(kMaxForwardVertexLights));
    // The arrays hold four entries, so kMaxForwardVertexLights must not exceed 4. Unused slots get
    // a black colour, which overwrites what the previous object left.
    float posX[4] = {}, posY[4] = {}, posZ[4] = {}, atten[4] = {1, 1, 1, 1};
    for (int k = 0; k < kMaxForwardVertexLights; ++k)
    {
        ColorRGBAf color(0, 0, 0, 0);
        if (k < count)
        {
            const Light& light = *block.VertexLights()[k];
            const Vector3f& position = light.GetWorldPosition();
            posX[k] = position.x;
            posY[k] = position.y;
            posZ[k] = position.z;
            atten[k] = 25.0f / (light.GetRange() * light.GetRange());
            color = ActiveSpaceColor(light.GetColor()) * (2.0f * light.GetIntensity());
            if (k == 0 && block.additiveFade != 1.0f)
                color = color * (1.0f - block.additiveFade);
            else if (k == count - 1)
                color = color * block.vertexFade;
        }
        params.SetVectorParam(ids.vertexColor[k], Vector4f(color.r, color.g, color.b, color.a));
    }
    params.SetVectorParam(ids.posX, Vector4f(posX[0], posX[1], posX[2], posX[3]));
    params.SetVectorParam(ids.posY, Vector4f(posY[0], posY[1], posY[2], posY[3]));
    params.SetVectorParam(ids.posZ, Vector4f(posZ[0], posZ[1], posZ[2], posZ[3]));
    params.SetVectorParam(ids.atten, Vector4f(atten[0], atten[1], atten[2], atten[3]));
    // The keyword outlives the object, so it is switched off as well as on.
    if (count > 0)
        CurrentShaderKeywords.Enable(ShaderKeywords::kKeywordVertexLightOn);
    else
        CurrentShaderKeywords.Disable(ShaderKeywords::kKeywordVertexLightOn);

    if (block.mainLight == nullptr)
    {
        params.SetVectorParam(ids.lightColor, Vector4f(0, 0, 0, 0));
        return;
    }
    const Vector3f direction = LightDirection(*block.mainLight);
    SetupPixelLight(*block.mainLight, Vector4f(direction.x, direction.y, direction.z, 0.0f), 1.0f);
}

void SetupForwardAddLight(Light& light, float fade)
{
    Vector4f position;
    if (light.GetType() == kLightDirectional)
    {
        const Vector3f direction = LightDirection(light);
        position = Vector4f(direction.x, direction.y, direction.z, 0.0f);
    }
    else
    {
        const Vector3f& world = light.GetWorldPosition();
        position = Vector4f(world.x, world.y, world.z, 1.0f);
    }
    SetupPixelLight(light, position, fade);
}

void SetupFixedFunctionLights(int count, Light* const* lights)
{
    const int n = std::min(count, int(gGraphicsCaps.maxLights));
    for (int i = 0; i < n; ++i)
        lights[i]->ApplyDeviceLight(i);
    // Turns off device lights left by an earlier object that had more; a count of 0 disables them
    // from index 0 on.
    CurrentGfxDevice().DisableLightsFrom(n);
}
