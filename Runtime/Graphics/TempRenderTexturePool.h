#pragma once
// The pool of temporary render textures: image effects, shadow maps and grab passes take one by
// size and format and give it back within the frame; a returned texture serves the next request
// with the same description and is destroyed after 15 frames without one. One pool, made at
// engine start; the frame loop ages it. Main thread only. Textures are held by instance id, so
// one destroyed elsewhere is simply skipped.

#include <cstddef>
#include <cstdint>
#include <list>
#include <set>

class RenderTexture;

// Request flags of Acquire.
enum TempRenderTextureFlags
{
    kTempRenderTextureCube = 1 << 0,
    kTempRenderTextureDiscard = 1 << 1,       // the previous contents are not needed
    kTempRenderTextureDepthSurface = 1 << 2,  // the texture's depth-surface flag
};

// Read-write modes of Acquire.
enum TempRenderTextureReadWrite
{
    kTempReadWriteDefault = 0, // sRGB in linear colour space
    kTempReadWriteLinear = 1,
    kTempReadWriteSRGB = 2,
};

// Frames a returned texture waits for reuse.
constexpr uint32_t kTempRenderTextureMaxIdleFrames = 15;

class TempRenderTexturePool
{
public:
    TempRenderTexturePool() = default;
    TempRenderTexturePool(const TempRenderTexturePool&) = delete;
    TempRenderTexturePool& operator=(const TempRenderTexturePool&) = delete;

    // A width or height of -1 (below 1) takes the current camera's pixel size; null for a cube
    // request that is not a square power of two or needs the camera size, and without a camera.
    RenderTexture* Acquire(int width, int height, int depthFormat, int colorFormat, int flags, int readWrite);
    // A texture the pool did not hand out is reported and ignored.
    void Release(RenderTexture* texture);
    // Once a frame: advances the frame counter and destroys the textures idle too long.
    void CollectUnused();
    // Destroys every texture of the pool, handed out or free.
    void DestroyAll();

    uint32_t FrameCounter() const { return m_FrameCounter; }
    size_t FreeCount() const { return m_FreeList.size(); }
    size_t HandedOutCount() const { return m_HandedOut.size(); }

private:
    struct FreeEntry
    {
        uint32_t frameStamp;
        int instanceID;
    };

    std::list<FreeEntry> m_FreeList; // oldest first
    std::set<int> m_HandedOut;
    int m_CreatedCount = 0;
    uint32_t m_FrameCounter = 0;
};

void CreateTempRenderTexturePool();
void DestroyTempRenderTexturePool();
// Null before CreateTempRenderTexturePool and after DestroyTempRenderTexturePool.
TempRenderTexturePool* GetTempRenderTexturePool();
