// The dynamic font's texture: rendering requested characters into it, packing them, repacking
// with what the current frame uses and growing when full.
#include <algorithm>
#include <cstring>

#include "Runtime/Filters/Misc/CastToTexture2D.h"
#include "Runtime/Filters/Misc/Font.h"
#include "Runtime/Filters/Misc/RichText.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Misc/SubsystemHooks.h"
#include "Runtime/Utilities/Log.h"

namespace
{
FontTextureRebuiltCallback gRebuiltCallback = nullptr;
// Above zero while NotifyTextureRebuilt clears the layout cache. If that leads to another rebuild,
// the inner call leaves the callback to the outermost one.
int gRebuildNesting = 0;
// Clearing a texture below this many bytes uses a stack buffer: 32 x 32 needs 1024 bytes and fits,
// 64 x 64 needs 4096 and goes to the heap.
const size_t kStackClearBytes = 2000;

Texture2D* FontTexture(PPtr<Object>& texture)
{
    return static_cast<Texture2D*>(CastToTexture2D(texture.Resolve()));
}

// One character of a request; characters re-added after a repack keep their own size and style.
struct RequestedCharacter
{
    int character;
    bool hasOverride;
    int size;
    unsigned style;
};

// The glyph's bitmap as stored in the texture: rotated when wider than tall, else tightly packed.
struct StoredGlyph
{
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    bool flipped = false;
    std::vector<uint8_t> buffer;
};

void PrepareStoredGlyph(const RenderedGlyph& glyph, StoredGlyph& stored)
{
    int w = glyph.width, r = glyph.rows;
    stored.width = w;
    stored.height = r;
    if (glyph.pixels == nullptr)
        return;
    if (w > r)
    {
        stored.buffer.resize(size_t(w) * size_t(r));
        // Pixel (i, j) moves to row w-1-i and column r-1-j of an image r pixels wide. For a 3 x 2
        // glyph, pixel (0, 0) lands at byte 2 * 2 + 1 = 5, the last, and pixel (2, 1) at byte 0.
        // The flipped flag has to travel with the entry so that users of the uv rectangle can undo
        // the turn.
        for (int j = 0; j < r; ++j)
            for (int i = 0; i < w; ++i)
                stored.buffer[size_t(w - 1 - i) * size_t(r) + size_t(r - 1 - j)] = glyph.pixels[j * glyph.pitch + i];
        stored.width = r;
        stored.height = w;
        stored.flipped = true;
        stored.pixels = stored.buffer.data();
    }
    else if (glyph.pitch > w)
    {
        // The upload and copy code takes rows of exactly stored.width bytes, so row padding is
        // removed here.
        stored.buffer.resize(size_t(w) * size_t(r));
        for (int j = 0; j < r; ++j)
            std::memcpy(&stored.buffer[size_t(j) * size_t(w)], glyph.pixels + j * glyph.pitch, size_t(w));
        stored.pixels = stored.buffer.data();
    }
    else
        stored.pixels = glyph.pixels;
}

int TextureSizeLimit()
{
    return std::min(gGraphicsCaps.maxTextureSize, kMaxDynamicFontTextureSize);
}
}

void SetFontTextureRebuiltCallback(FontTextureRebuiltCallback callback)
{
    gRebuiltCallback = callback;
}

void Font::NotifyTextureRebuilt()
{
    ++gRebuildNesting;
    GetSubsystemHooks().ClearTextLayoutCache();
    --gRebuildNesting;
    if (gRebuildNesting == 0 && gRebuiltCallback != nullptr)
        gRebuiltCallback(*this);
}

bool Font::ResetCachedTexture()
{
    // Every character leaves the list and the lookup tables before anything can fail, so even
    // after a false return no old texture position can be found. Anything still needed from the
    // list has to be copied out beforehand.
    m_CharacterRects.clear();
    RebuildCharacterTables();
    m_MissingCharacters.reset();

    int limit = TextureSizeLimit();
    // This is where repeated growing ends. The packer goes back to the limit, so that a later
    // request starts from a permitted size.
    if (m_Packer.textureWidth > limit || m_Packer.textureHeight > limit)
    {
        LogErrorString("Failed to generate dynamic font texture, because all the needed characters do not fit onto a "
                       "single texture. Try using less text or a smaller font size.",
                       __LINE__, GetInstanceID());
        m_Packer.textureWidth = limit;
        m_Packer.textureHeight = limit;
        return false;
    }
    Texture2D* texture = FontTexture(m_Texture);
    if (texture == nullptr)
        return false;

    bool throughImage = gGraphicsCaps.updatesTexturesThroughCPUImage;
    if (throughImage)
        texture->SetIsReadable(true);
    else
        texture->SetReloadRefused(true);

    int width = m_Packer.textureWidth, height = m_Packer.textureHeight;
    // The texture is created anew only when its size, format or upload state differs; a plain
    // repack keeps it and just clears its pixels below.
    if (texture->GetImageWidth() != width || texture->GetImageHeight() != height ||
        texture->GetTextureFormat() != kTexFormatAlpha8 || !texture->IsMainTextureUploaded())
    {
        if (!texture->InitImage(width, height, kTexFormatAlpha8, 0, 1))
            return false;
        texture->UploadToDevice(false);
    }

    size_t bytes = size_t(width) * size_t(height);
    if (throughImage && texture->HasImageData())
    {
        std::memset(texture->GetImageData(), 0, bytes);
        texture->UploadToDevice(false);
    }
    else if (HasCurrentGfxDevice())
    {
        uint8_t small[kStackClearBytes];
        std::vector<uint8_t> large;
        uint8_t* zeros = small;
        if (bytes < kStackClearBytes)
            std::memset(small, 0, bytes);
        else
        {
            large.assign(bytes, 0);
            zeros = large.data();
        }
        CurrentGfxDevice().UploadTexture2DRegion(texture->GetTextureID(), zeros, 0, 0, 0, width, height,
                                                 kTexFormatAlpha8, 0);
    }

    m_Packer.Reset();
    // Cells cover several glyphs but are never wider than the texture: font size 20 gives 160,
    // rounded up to 256, which a texture 128 wide cuts to 128.
    m_Packer.cellSize = std::min(width, std::max(m_Packer.cellSize, NextPowerOfTwo(8 * m_FontSize)));
    return true;
}

void Font::GrowTexture(int maxSize)
{
    // The shorter side doubles, the height on a tie: 256 x 256 becomes 256 x 512, then 512 x 512.
    // The texture itself still has the old size until ResetCachedTexture runs.
    if (m_Packer.textureWidth < m_Packer.textureHeight)
        m_Packer.textureWidth *= 2;
    else
        m_Packer.textureHeight *= 2;
    m_Packer.cellSize = std::min(m_Packer.textureWidth, std::max(m_Packer.cellSize, NextPowerOfTwo(4 * maxSize)));
}

bool Font::AddCharacterToTexture(int character, int size, unsigned style)
{
    // The padding and spacing come from the file: a cell they make negative or larger than the
    // largest texture cannot be packed.
    const int limit = TextureSizeLimit();
    if (m_CharacterPadding < 0 || m_CharacterPadding > limit || m_CharacterSpacing < 0 || m_CharacterSpacing > limit)
        return false;
    // Nor can a glyph larger than that texture, which is not rendered at all: a huge size from a
    // file or a script would take seconds to render and turn.
    const int renderedSize = size == 0 ? m_FontSize : size;
    RenderedGlyph glyph;
    if (renderedSize <= 0 || renderedSize > limit ||
        !RenderGlyph(*this, uint32_t(character), size, int(style | m_DefaultStyle), glyph))
    {
        // A character that cannot be rendered still gets an entry, with no pixels and no advance.
        // The function can then return true, whereas false makes the caller repack and grow the
        // texture, which would not help here.
        glyph = RenderedGlyph();
        int normalizedSize = size == m_FontSize ? 0 : size;
        int index = CharacterToIndex(character);
        // In the direct table, zero width means absent, so this bit is what stops the request loop
        // from trying the character again. Entries with another size or style are found in the
        // sorted table whatever their width and need no bit.
        if (index >= 0 && index < kDirectCharacterCount && normalizedSize == 0 && style == 0)
            m_MissingCharacters.set(size_t(index));
    }
    if (glyph.width * glyph.rows != 0 && glyph.pixels == nullptr)
    {
        // An area without pixels counts as empty.
        glyph.width = 0;
        glyph.rows = 0;
        glyph.advance = 0.0f;
    }

    StoredGlyph stored;
    PrepareStoredGlyph(glyph, stored);
    int padding = m_CharacterPadding;
    // Grows the quad by the padding on each side. The height is negative, so it grows by
    // subtraction: with padding 1, 8 x -12 becomes 10 x -14.
    Rectf vert(glyph.vert.x - float(padding), glyph.vert.y + float(padding), glyph.vert.width + float(2 * padding),
               glyph.vert.height - float(2 * padding));

    int textureX = 0, textureY = 0;
    // Spacing is added once per cell and padding on both sides: a 10 x 12 glyph with spacing 1 and
    // padding 1 takes 13 x 15.
    if (!m_Packer.Pack(stored.width + m_CharacterSpacing + 2 * padding, stored.height + m_CharacterSpacing + 2 * padding,
                       textureX, textureY))
        return false;

    Texture2D* texture = FontTexture(m_Texture);
    if (texture != nullptr && stored.pixels != nullptr && stored.width * stored.height != 0)
    {
        int x = textureX + padding, y = textureY + padding;
        // Here only the image in memory changes; RequestCharactersInTexture uploads it once after
        // the last character. The device path uploads glyph by glyph.
        if (gGraphicsCaps.updatesTexturesThroughCPUImage && texture->HasImageData())
        {
            uint8_t* image = texture->GetImageData();
            int rowBytes = texture->GetImageWidth();
            for (int row = 0; row < stored.height; ++row)
                std::memcpy(image + size_t(y + row) * size_t(rowBytes) + size_t(x),
                            stored.pixels + size_t(row) * size_t(stored.width), size_t(stored.width));
        }
        else if (HasCurrentGfxDevice())
            CurrentGfxDevice().UploadTexture2DRegion(texture->GetTextureID(), stored.pixels, 0, x, y, stored.width,
                                                     stored.height, kTexFormatAlpha8, 0);
    }

    float width = float(m_Packer.textureWidth), height = float(m_Packer.textureHeight);
    // Covers glyph and padding but not spacing, and starts at the far row with a negative height
    // to match vert. With textureY 16, 12 rows, padding 1 and a height of 256, it runs from 30/256
    // back to 16/256. The values depend on the texture size, so growing makes them useless.
    Rectf uv(float(textureX) / width, float(textureY + stored.height + 2 * padding) / height,
             float(stored.width + 2 * padding) / width, -float(stored.height + 2 * padding) / height);
    // The style is stored as requested, without m_DefaultStyle, because lookups use the requested
    // style.
    AddCharacterInfoEntry(uv, vert, glyph.advance, character, stored.flipped, size, style);
    return true;
}

bool Font::IsUsedThisFrame(const CharacterInfo& entry)
{
    // The table's copy is asked, not the entry itself, because HasCharacterInTexture updates
    // lastUsedFrame only in the tables.
    const CharacterInfo* stored = FindCharacterInfo(entry.index, entry.size, entry.style);
    return stored != nullptr && stored->lastUsedFrame == GetFontFrameCounter();
}

bool Font::RequestCharactersInTexture(const uint16_t* characters, int length, int size, unsigned style,
                                      const std::vector<FormatChange>& formatChanges)
{
    if (!IsDynamic())
        return true;
    if (FontTexture(m_Texture) == nullptr && !ResetCachedTexture())
        return false;

    std::vector<RequestedCharacter> requested(size_t(std::max(length, 0)));
    for (int i = 0; i < length; ++i)
        requested[size_t(i)] = RequestedCharacter{characters[i], false, 0, 0};

    bool added = false, wasReset = false;
    int failures = 0, largestSize = 0;
    for (;;)
    {
        // Each pass walks the whole text again, so the format stack has to start afresh as well.
        FormatStack stack(int(style), size);
        size_t nextChange = 0;
        bool failed = false;
        for (size_t i = 0; i < requested.size(); ++i)
        {
            while (nextChange < formatChanges.size() && formatChanges[nextChange].start <= int(i))
            {
                // Skips the tag's own characters and then applies it. In "<b>A", a change at 0
                // with length 3 moves i to 3, and A is requested in bold. The changes must be
                // sorted by start, since nextChange only moves forward.
                i += size_t(std::max(formatChanges[nextChange].length, 0));
                stack.Apply(formatChanges[nextChange++]);
            }
            if (i >= requested.size())
                break;
            const RequestedCharacter& item = requested[i];
            int itemSize = item.hasOverride ? item.size : stack.Top().size;
            unsigned itemStyle = item.hasOverride ? item.style : unsigned(stack.Top().style);
            if (itemSize == 0)
                itemSize = m_FontSize;
            largestSize = std::max(largestSize, itemSize);
            // The lookup also marks the character as used in this frame, which keeps it through a
            // later repack.
            if (item.character < 32 || HasCharacterInTexture(item.character, itemSize, itemStyle))
                continue;
            int index = CharacterToIndex(item.character);
            if (index >= 0 && index < kDirectCharacterCount && itemSize == m_FontSize && itemStyle == 0 &&
                m_MissingCharacters.test(size_t(index)))
                continue;
            if (AddCharacterToTexture(item.character, itemSize, itemStyle))
            {
                added = true;
                continue;
            }
            failed = true;
            break;
        }
        if (!failed)
            break;

        if (failures++ == 0)
        {
            // Repack: the request first, then whatever the current frame still shows.
            requested.resize(size_t(std::max(length, 0)));
            // Has to run before ResetCachedTexture empties this list. The offset turns the stored
            // index back into a character code, and size 0 back into the font's own size.
            for (const CharacterInfo& entry : m_CharacterRects)
                if (IsUsedThisFrame(entry))
                    requested.push_back(RequestedCharacter{int(entry.index) + m_AsciiStartOffset, true,
                                                           entry.size == 0 ? m_FontSize : entry.size, entry.style});
        }
        else
            GrowTexture(largestSize);
        wasReset = true;
        if (!ResetCachedTexture())
        {
            // The old characters are already gone at this point, so users of their rectangles must
            // hear of it even though the request failed.
            NotifyTextureRebuilt();
            return false;
        }
    }

    Texture2D* texture = FontTexture(m_Texture);
    if (added && texture != nullptr && gGraphicsCaps.updatesTexturesThroughCPUImage && texture->HasImageData())
        texture->UploadToDevice(false);
    // Comes after the upload, so that the callback finds the new characters in the texture.
    if (wasReset)
        NotifyTextureRebuilt();
    return true;
}
