#pragma once
// ImageFilters: a camera's post-processing steps (script behaviours with "OnRenderImage"). Each
// filter reads the camera's picture as a source texture and writes a destination; the opaque list
// runs after the opaque queues, the final list at the end of the camera. Both follow the order of
// their components on the game object. The camera draws the scene into the first temporary
// texture (with depth); the opaque stage writes the second (without). Main thread only.

#include <vector>

class Object;
class RenderTexture;

// Called with the component, the source and the destination (null: the back buffer).
typedef void (*ImageFilterFunction)(Object* component, RenderTexture* source, RenderTexture* destination);

struct ImageFilter
{
    Object* component;
    ImageFilterFunction function;
    // The method carries "ImageEffectTransformsToLDR" / "ImageEffectOpaque".
    bool transformsToLDR;
    bool opaque;
};

enum ImageFilterStage { kImageFilterStageFinal = 0, kImageFilterStageOpaque = 1 };

class ImageFilters
{
public:
    ImageFilters() = default;
    ImageFilters(const ImageFilters&) = delete;
    ImageFilters& operator=(const ImageFilters&) = delete;
    ~ImageFilters() { ReleaseTextures(); }

    // Into its list after the entries whose component index is at most its own (equal indexes
    // keep the order of addition).
    void Add(const ImageFilter& filter);
    // Every entry of both lists with that component and function.
    void Remove(Object* component, ImageFilterFunction function);

    // Acquires the frame's two textures when there are filters or the opaque stage is needed;
    // without non-power-of-two render textures logs once and acquires nothing.
    void Prepare(bool opaqueStageNeeded, bool hdr);
    // Where the camera draws: the first texture, or null.
    RenderTexture* GetFirstTarget() const { return m_FirstTexture; }
    // Where the last stage wrote (null: the back buffer).
    RenderTexture* GetFinalTarget() const { return m_LastTarget; }
    // The texture the transparent queues (mode 0) or a stage's source read from.
    RenderTexture* GetSceneTarget(bool opaqueStage, int mode) const;
    // One stage: each filter of the stage's list from the stage's source towards `target` through
    // scratch textures. backBufferSource: the scene was drawn into the back buffer.
    void Run(RenderTexture* target, bool opaqueStage, int stage, bool backBufferSource, bool hdr);
    // Releases the two textures (at the end of the camera).
    void ReleaseTextures();

    bool Empty() const { return m_OpaqueFilters.empty() && m_FinalFilters.empty(); }
    const std::vector<ImageFilter>& GetOpaqueFilters() const { return m_OpaqueFilters; }
    const std::vector<ImageFilter>& GetFinalFilters() const { return m_FinalFilters; }

private:
    std::vector<ImageFilter> m_OpaqueFilters;
    std::vector<ImageFilter> m_FinalFilters;
    RenderTexture* m_FirstTexture = nullptr;
    RenderTexture* m_SecondTexture = nullptr;
    RenderTexture* m_LastTarget = nullptr;
};

// A temporary render texture of screen size for the filters: the device's default HDR or colour
// format, sRGB read-write only in linear colour space without HDR, vertically flipped in texel space.
RenderTexture* GetImageFilterTexture(bool depth, bool hdr);
// A texture marked as (not) vertically flipped in texel space.
void SetTextureFlipped(RenderTexture* texture, bool flipped);
