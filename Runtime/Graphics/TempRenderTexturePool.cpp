/*
 * Hands out temporary render textures and takes them back, so a matching request reuses an old
 * texture instead of creating one. Acquire turns the request into a concrete description, searches
 * the free list for an equal texture and creates one only when none fits. A texture's id moves
 * between the handed-out set and the free list: Acquire puts it in the set, Release moves it to
 * the list with a frame stamp, and CollectUnused deletes entries that have waited too long. Both
 * containers hold instance ids, which are looked up again before use.
 */
#include "Runtime/Graphics/TempRenderTexturePool.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The single pool, null until CreateTempRenderTexturePool runs; a second call to that function
// keeps the existing pool.
TempRenderTexturePool* gPool = nullptr;


RenderTexture* FindRenderTexture(int instanceID)
{
    // An id can outlive its object, so the result is checked for null and for the exact class id
    // before the cast. Either failure gives null, which callers treat as a texture that is gone.
    Object* object = FindObjectWithInstanceID(instanceID);
    return object != nullptr && object->GetClassID() == ClassID_RenderTexture ? static_cast<RenderTexture*>(object)
                                                                             : nullptr;
}
}

RenderTexture* TempRenderTexturePool::Acquire(int width, int height, int depthFormat, int colorFormat, int flags,
                                              int readWrite)
{
    GfxDevice* device = HasCurrentGfxDevice() ? &CurrentGfxDevice() : nullptr;
    // Resolved even when another format was requested, because the sRGB decision below compares
    // against it.
    int hdrFormat = device != nullptr ? device->ResolveDefaultHDRFormat() : kRTFormatARGBHalf;
    if (colorFormat == kRTFormatDefault)
        colorFormat = device != nullptr ? device->ResolveDefaultColorFormat() : kRTFormatARGB32;
    if (colorFormat == kRTFormatDefaultHDR)
        colorFormat = hdrFormat;
    bool wantsSRGB = readWrite == kTempReadWriteSRGB || (readWrite == kTempReadWriteDefault && ActiveColorSpace() == 1);
    // The HDR format is never marked sRGB, even on explicit request. Without a device, for
    // example, ARGBHalf with kTempReadWriteSRGB ends up with sRGB false. The free-list search
    // compares this final value, not the requested mode.
    bool sRGB = wantsSRGB && colorFormat != hdrFormat;
    bool cube = (flags & kTempRenderTextureCube) != 0;

    if (width < 1 || height < 1)
    {
        float cameraWidth = 0, cameraHeight = 0;
        // A cube request fails here before the camera is asked, since a camera's size cannot
        // describe a cube face.
        if (cube || !GetRenderTargetHooks().GetCurrentCameraPixelSize(cameraWidth, cameraHeight))
            return nullptr;
        // Width and height are replaced independently: 256 by -1 with a camera 720 pixels high
        // gives 256 by 720. Adding 0.5 before the cast rounds to the nearest pixel, so 1279.6
        // becomes 1280.
        if (width == -1)
            width = int(cameraWidth + 0.5f);
        if (height == -1)
            height = int(cameraHeight + 0.5f);
    }
    int dimension = cube ? kTexDimCube : kTexDim2D;
    if (cube && (!IsPowerOfTwoSize(width) || width != height))
        return nullptr;
    bool depthSurface = (flags & kTempRenderTextureDepthSurface) != 0;
    bool discard = (flags & kTempRenderTextureDiscard) != 0;

    for (auto entry = m_FreeList.begin(); entry != m_FreeList.end(); ++entry)
    {
        RenderTexture* texture = FindRenderTexture(entry->instanceID);
        // The resolved formats and sizes are compared, so a default-format request can reuse a
        // texture made with that format named outright. The discard flag is not compared because
        // it is set anew on each reuse. Entries whose texture is gone are passed over here and
        // dropped later by CollectUnused.
        if (texture == nullptr || texture->GetDepthFormat() != depthFormat || texture->GetColorFormat() != colorFormat ||
            texture->GetDimension() != dimension || texture->GetSRGB() != sRGB ||
            texture->GetDepthSurfaceFlag() != depthSurface || texture->GetWidth() != width ||
            texture->GetHeight() != height)
            continue;
        // The erase invalidates the iterator, which is harmless only because this branch returns
        // without advancing the loop.
        m_FreeList.erase(entry);
        m_HandedOut.insert(texture->GetInstanceID());
        // The previous user may have changed the sampler settings, so they go back to defaults
        // with clamped wrapping.
        texture->GetSettings().Reset();
        texture->GetSettings().m_WrapMode = kTexWrapClamp;
        texture->SetDiscardContentsFlag(discard);
        if (discard)
            texture->DiscardContents();
        return texture;
    }

    ++m_CreatedCount;
    RenderTexture* texture =
        static_cast<RenderTexture*>(ProduceObjectHelper<RenderTexture>(kMemTexture, CreationModeDefault));
    if (texture == nullptr)
        return nullptr;
    // The id must exist before the texture enters m_HandedOut, which stores nothing else.
    RegisterObjectWithNewInstanceID(texture);
    // Defaults come first so that the setters below override them, and PostLoadAwake comes last so
    // that it sees the full description.
    texture->ResetToDefaults();
    texture->SetHideFlags(4);
    texture->SetName(FormatString("TempBuffer %d", m_CreatedCount).c_str());
    texture->SetWidth(width);
    texture->SetHeight(height);
    texture->SetColorFormat(colorFormat);
    texture->SetDepthFormat(depthFormat);
    texture->SetDimension(dimension);
    texture->SetSRGB(sRGB);
    texture->SetDepthSurfaceFlag(depthSurface);
    texture->PostLoadAwake(4);
    m_HandedOut.insert(texture->GetInstanceID());
    return texture;
}

void TempRenderTexturePool::Release(RenderTexture* texture)
{
    if (texture == nullptr)
        return;
    // Erasing doubles as the ownership check. A second Release of the same texture finds no id and
    // is reported, so one texture cannot enter the free list twice and be given to two users.
    if (m_HandedOut.erase(texture->GetInstanceID()) == 0)
    {
        LogErrorString("Attempting to release RenderTexture that were not gotten as a temp buffer", __LINE__,
                       texture->GetInstanceID());
        return;
    }
    m_FreeList.push_back(FreeEntry{ m_FrameCounter, texture->GetInstanceID() });
}

void TempRenderTexturePool::CollectUnused()
{
    ++m_FrameCounter;
    for (auto entry = m_FreeList.begin(); entry != m_FreeList.end();)
    {
        // A texture released at counter 10 survives while the counter is at most 25 and is deleted
        // when it reaches 26. A stamp above the counter means the counter has wrapped round to
        // zero; such entries are deleted at once.
        if (m_FrameCounter - entry->frameStamp > kTempRenderTextureMaxIdleFrames || m_FrameCounter < entry->frameStamp)
        {
            // The entry is erased even when its texture no longer exists, which clears stale ids
            // from the list.
            if (RenderTexture* texture = FindRenderTexture(entry->instanceID))
                DeleteObject(texture);
            entry = m_FreeList.erase(entry);
        }
        else
            ++entry;
    }
}

void TempRenderTexturePool::DestroyAll()
{
    std::set<int> handedOut;
    // Swapping into a local empties the member before the first deletion, so a call back into the
    // pool cannot alter the container being walked.
    handedOut.swap(m_HandedOut);
    for (int id : handedOut)
    {
        if (RenderTexture* texture = FindRenderTexture(id))
            DeleteObject(texture);
    }
    std::list<FreeEntry> free;
    free.swap(m_FreeList);
    for (const FreeEntry& entry : free)
    {
        if (RenderTexture* texture = FindRenderTexture(entry.instanceID))
            DeleteObject(texture);
    }
}

void CreateTempRenderTexturePool()
{
    if (gPool == nullptr)
        gPool = new TempRenderTexturePool();
}

// Deleting the pool destroys none of its textures, since it holds only ids; DestroyAll has to run
// first for that.
void DestroyTempRenderTexturePool()
{
    delete gPool;
    gPool = nullptr;
}

TempRenderTexturePool* GetTempRenderTexturePool()
{
    return gPool;
}
