/*
 * Runs a camera's image filters as a chain in which the output of one filter is the source of the
 * next. Add keeps two lists in component order, and Prepare acquires the two textures that the
 * stages share. Run is then called for the opaque stage and later for the final stage, which finds
 * its source through GetSceneTarget and releases both textures when it is done. Within a stage,
 * scratch textures are reused in turn, so a long chain needs few of them.
 */
#include "Runtime/Camera/ImageFilters.h"

#include <algorithm>

#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Camera/Blit.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderManager.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Utilities/Log.h"

namespace
{
bool gPrepareErrorLogged = false;

// The result is the position on the game object, or -1 for null, for an object that is not a
// component and for a component without a game object. In Add, -1 sorts ahead of real positions.
int GetComponentIndex(Object* object)
{
    Tarnu::Component* component = dynamic_cast<Tarnu::Component*>(object);
    Tarnu::GameObject* gameObject = component != nullptr ? component->GetGameObject() : nullptr;
    if (gameObject == nullptr)
        return -1;
    for (int i = 0; i < gameObject->GetComponentCount(); ++i)
        if (gameObject->GetComponentAtIndex(i) == component)
            return i;
    return -1;
}

bool FiltersSupported()
{
    return gGraphicsCaps.npotRenderTextureSupport != kNPOTNone;
}

// Null is accepted, and without a pool the call does nothing, so owners can release late or
// repeatedly without checking first.
void ReleaseTemporary(RenderTexture* texture)
{
    if (texture != nullptr)
        if (TempRenderTexturePool* pool = GetTempRenderTexturePool())
            pool->Release(texture);
}

bool AnyTransformsToLDR(const std::vector<ImageFilter>& filters)
{
    return std::any_of(filters.begin(), filters.end(), [](const ImageFilter& filter) { return filter.transformsToLDR; });
}
}

RenderTexture* GetImageFilterTexture(bool depth, bool hdr)
{
    TempRenderTexturePool* pool = GetTempRenderTexturePool();
    if (pool == nullptr)
        return nullptr;
    const bool linear = ActiveColorSpace() == kLinearColorSpace;
    int format = kRTFormatDefaultHDR;
    if (!hdr && HasCurrentGfxDevice())
    {
        // The device's default colour format follows the bound target, which may be this chain's
        // HDR texture: low dynamic range then means 32-bit colour.
        GfxDevice& device = CurrentGfxDevice();
        format = device.ResolveDefaultColorFormat();
        if (format == device.ResolveDefaultHDRFormat())
            format = kRTFormatARGB32;
    }
    // sRGB conversion is requested only for low dynamic range in linear colour space; HDR textures
    // hold linear values already.
    RenderTexture* texture = pool->Acquire(-1, -1, depth ? kDepthFormat24 : kDepthFormatNone, format, 0,
                                           linear && !hdr ? kTempReadWriteSRGB : kTempReadWriteLinear);
    SetTextureFlipped(texture, true);
    return texture;
}

void SetTextureFlipped(RenderTexture* texture, bool flipped)
{
    // The value passed on is the inverse of the flag: flipped gives 0, not flipped gives 1.
    if (texture != nullptr)
        texture->SetTexelYFlip(flipped ? 0 : 1);
}

void ImageFilters::Add(const ImageFilter& filter)
{
    std::vector<ImageFilter>& list = filter.opaque ? m_OpaqueFilters : m_FinalFilters;
    const int index = GetComponentIndex(filter.component);
    auto position = list.begin();
    // The search runs from the back and stops at the first entry whose index is not greater. With
    // indexes 0, 2, 5 a new 2 goes between 2 and 5; if no entry qualifies, the filter goes to the
    // front.
    for (auto it = list.end(); it != list.begin();)
    {
        --it;
        if (GetComponentIndex(it->component) <= index)
        {
            position = it + 1;
            break;
        }
    }
    list.insert(position, filter);
}

void ImageFilters::Remove(Object* component, ImageFilterFunction function)
{
    auto matches = [&](const ImageFilter& filter) { return filter.component == component && filter.function == function; };
    m_OpaqueFilters.erase(std::remove_if(m_OpaqueFilters.begin(), m_OpaqueFilters.end(), matches), m_OpaqueFilters.end());
    m_FinalFilters.erase(std::remove_if(m_FinalFilters.begin(), m_FinalFilters.end(), matches), m_FinalFilters.end());
}

void ImageFilters::Prepare(bool opaqueStageNeeded, bool hdr)
{
    if (Empty() && !opaqueStageNeeded)
        return;
    if (!FiltersSupported())
    {
        // The flag is shared by the whole process, so the message appears once and not for each
        // camera or frame.
        if (!gPrepareErrorLogged)
            LogErrorString("can't use image filters (npot-RT are not supported or RT are disabled completely)");
        gPrepareErrorLogged = true;
        return;
    }
    // Textures still held from an earlier Prepare go back to the pool before the members are
    // overwritten.
    ReleaseTextures();
    m_FirstTexture = GetImageFilterTexture(true, hdr);
    // The scene is drawn into the first texture, which keeps the requested range. The second takes
    // the opaque stage's result, so one opaque filter that transforms to LDR is enough to make it
    // low dynamic range.
    if (AnyTransformsToLDR(m_OpaqueFilters))
        hdr = false;
    m_SecondTexture = GetImageFilterTexture(false, hdr);
}

RenderTexture* ImageFilters::GetSceneTarget(bool opaqueStage, int mode) const
{
    // This must agree with the destination Run picks for the opaque stage, as it tells where that
    // stage left the picture. Without opaque filters nothing was written to the second texture, so
    // the first still holds the scene.
    if (!m_OpaqueFilters.empty() && (!m_FinalFilters.empty() || opaqueStage) && (opaqueStage || mode != 1))
        return m_SecondTexture;
    return m_FirstTexture;
}

void ImageFilters::Run(RenderTexture* target, bool opaqueStage, int stage, bool backBufferSource, bool hdr)
{
    if (!FiltersSupported())
        return;
    // This stands as the result when the stage turns out to have nothing to run.
    m_LastTarget = ActiveRenderTexture();
    const bool opaque = stage == kImageFilterStageOpaque;
    const std::vector<ImageFilter>& filters = opaque ? m_OpaqueFilters : m_FinalFilters;
    RenderTexture* source;
    RenderTexture* destination;
    if (opaque)
    {
        source = m_FirstTexture;
        // The opaque stage writes straight to the target only if no later step has to read its
        // result; otherwise the result waits in the second texture.
        destination = (m_FinalFilters.empty() || backBufferSource) && !opaqueStage ? target : m_SecondTexture;
    }
    else
    {
        source = GetSceneTarget(opaqueStage, backBufferSource ? 1 : 0);
        destination = target;
    }
    SetImageFilterChain(source, destination);

    const bool startedHDR = hdr;
    // Every scratch texture this stage acquires, released at its end.
    std::vector<RenderTexture*> acquired;
    RenderTexture* current = source;
    RenderTexture* scratch = nullptr;
    for (size_t i = 0; i < filters.size(); ++i)
    {
        const ImageFilter& filter = filters[i];
        RenderTexture* output;
        if (i + 1 == filters.size())
            output = destination;
        else
        {
            // With three filters and no change of range, the first writes a new scratch texture,
            // the second writes back into the stage's source and the third writes the destination,
            // so one texture is acquired. The source's contents are therefore not preserved.
            if ((filter.transformsToLDR && hdr) || scratch == nullptr)
            {
                // After a filter that transforms to LDR the rest of the chain is low dynamic range.
                if (filter.transformsToLDR)
                    hdr = false;
                scratch = GetImageFilterTexture(false, hdr);
                acquired.push_back(scratch);
            }
            output = scratch;
        }
        SetInsideImageFilter(true);
        filter.function(filter.component, current, output);
        SetInsideImageFilter(false);
        // Restores the flip state that GetImageFilterTexture gave the texture, whatever the filter
        // did to it, before it is used as scratch.
        SetTextureFlipped(current, true);
        // An HDR source is not reused as scratch once the chain is low dynamic range.
        scratch = filter.transformsToLDR && startedHDR && !hdr ? nullptr : current;
        current = output;
    }
    // With no final filter to carry the picture on, it would stay in the source texture, so it is
    // copied to the target.
    if (!opaque && opaqueStage && filters.empty())
    {
        BlitCopy(source, target);
        m_LastTarget = target;
    }
    else if (!filters.empty())
        m_LastTarget = destination;

    for (RenderTexture* texture : acquired)
        ReleaseTemporary(texture);
    if (!opaque)
    {
        // This comparison has to come before ReleaseTextures, which clears the member; the result
        // must not name a texture that is going back to the pool.
        if (m_LastTarget == m_SecondTexture)
            m_LastTarget = nullptr;
        ReleaseTextures();
    }
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().SetSRGBWriteEnabled(false);
}

void ImageFilters::ReleaseTextures()
{
    ReleaseTemporary(m_FirstTexture);
    ReleaseTemporary(m_SecondTexture);
    m_FirstTexture = m_SecondTexture = nullptr;
}
