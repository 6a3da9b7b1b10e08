/*
 * Turns a rectangle, a texture and optional borders into vertices in the device's shared dynamic
 * buffer and draws them once per material pass. The rectangle is snapped first, then the texture
 * and its scale go into the material's property sheet, then the chunk is filled, released and
 * drawn. The default material and its shader sit in two file-level references that are filled
 * together and dropped together.
 */
#include "Runtime/Filters/GUI/DrawGUITexture.h"

#include <algorithm>
#include <cmath>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Utilities/Log.h"

// Vertices 0 and 1 are the row at y1, 2 and 3 the row at y0. Both triangles share the edge 1-2 and
// wind the same way.
const uint16_t kQuadIndices[6] = {0, 2, 1, 1, 2, 3};
// A cell whose first vertex is n uses n, n+4, n+1 and n+1, n+4, n+5, the quad's pattern on rows of
// four. Vertices 3 and 7 end a row, so no cell starts there.
const uint16_t kNineSliceIndices[kNineSliceIndexCount] = {
    0, 4, 1, 1, 4, 5,     1, 5, 2, 2, 5, 6,     2, 6, 3, 3, 6, 7,
    4, 8, 5, 5, 8, 9,     5, 9, 6, 6, 9, 10,    6, 10, 7, 7, 10, 11,
    8, 12, 9, 9, 12, 13,  9, 13, 10, 10, 13, 14, 10, 14, 11, 11, 14, 15,
};

namespace
{
// Resolved at each use, so a material that no longer resolves is made again instead of being
// reached through an old pointer.
PPtr<Tarnu::Material> gGUIMaterial;
PPtr<Shader> gGUIShader;

// value & (value - 1) clears the lowest set bit: 64 & 63 is 0, but 96 & 95 leaves 64. The first
// test keeps out 0 and negative sizes.
bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

// The share of the device texture that the image covers along one axis after shift halvings: 100
// in 128 gives 0.78125, and with shift 3 it is 12 / 16 = 0.75, because the shifts round down. A
// device size shifted to 0 gives 1 instead of a division by zero.
float ScaleToImage(int imageSize, int glSize, int shift)
{
    const int gl = glSize >> shift;
    return gl < 1 ? 1.0f : float(imageSize >> shift) / float(gl);
}

// Four columns (or rows) and their texture coordinates: the outer edges and the borders inside them.
void Edges(float from, float to, float fromBorder, float toBorder, float t0, float t1, float t2, float t3,
           float (&positions)[4], float (&coordinates)[4])
{
    positions[0] = from;
    positions[1] = from + fromBorder;
    positions[2] = to - toBorder;
    positions[3] = to;
    coordinates[0] = t0;
    coordinates[1] = t1;
    coordinates[2] = t2;
    coordinates[3] = t3;
}
} // namespace

Shader* GetGUITextureShader()
{
    // Called for its side effect: it sets gGUIShader together with the material.
    GetGUITextureMaterial();
    return gGUIShader.Resolve();
}

Tarnu::Material* GetGUITextureMaterial()
{
    if (Tarnu::Material* material = gGUIMaterial.Resolve())
        return material;
    DefaultResources* resources = GetDefaultResources();
    Object* found = resources != nullptr ? resources->Find(ClassID_Shader, "Internal-GUITexture.shader") : nullptr;
    // A cast of null gives null, so missing resources, a missing shader and an object of another
    // type all end in the test below. Nothing is stored then, and the next call searches again.
    Shader* shader = dynamic_cast<Shader*>(found);
    if (shader == nullptr)
        return nullptr;
    Tarnu::Material* material = Tarnu::Material::NewForShader(shader, 13);
    gGUIMaterial = PPtr<Tarnu::Material>(material);
    gGUIShader = PPtr<Shader>(shader);
    return material;
}

void ForgetGUITextureMaterial()
{
    gGUIMaterial = PPtr<Tarnu::Material>();
    gGUIShader = PPtr<Shader>();
}

void SetGUITextureScale(Vorsel::TexEnvEntry& entry, Texture& texture, int width, int height, int mipSkip,
                        float fallbackScaleX, float fallbackScaleY)
{
    const int npot = gGraphicsCaps.npotSupport;
    // With one side not a power of two, a texture with mip levels counts as padded on any device
    // below kNPOTFull, one without them only at kNPOTNone.
    const bool padded = texture.GetDimension() == 2 && !(IsPowerOfTwo(width) && IsPowerOfTwo(height)) &&
                        (npot == kNPOTNone || (npot < kNPOTFull && texture.HasMipLevels()));
    float x = fallbackScaleX, y = fallbackScaleY;
    if (padded)
    {
        // Shifting a 32-bit int by 32 or more is undefined. At 31 a size is already 0, and
        // ScaleToImage answers 1.
        const int shift = std::min(mipSkip, 31);
        x = ScaleToImage(texture.GetImageWidth(), texture.GetGLWidth(), shift) * texture.GetUVScale().x;
        y = ScaleToImage(texture.GetImageHeight(), texture.GetGLHeight(), shift) * texture.GetUVScale().y;
        if (entry.texEnv != nullptr)
            entry.texEnv->SetTextureId(texture.GetExactSizeTextureId(), x, y);
    }
    if (entry.scaleOffset != nullptr)
        *entry.scaleOffset = Vector4f(x, y, 0.0f, 0.0f);
}

Rectf SnapGUIRect(const Rectf& rect)
{
    // Edges are rounded rather than the size, so rectangles that share an edge still meet. For x
    // 10.4 and width 5.2 the edges are 10 and 16, a width of 6, where rounding the width alone
    // would give 5.
    const float x0 = std::floor(rect.x + 0.5f), x1 = std::floor(rect.x + rect.width + 0.5f);
    const float y0 = std::floor(rect.y + 0.5f), y1 = std::floor(rect.y + rect.height + 0.5f);
    return Rectf(x0, y0, x1 - x0, y1 - y0);
}

void DrawGUITexture(const Rectf& screenRect, Texture* texture, const Rectf& source, int leftBorder, int rightBorder,
                    int topBorder, int bottomBorder, ColorRGBA32 color, Tarnu::Material* material)
{
    ERROR_RETURN_VOID_IF(texture == nullptr, "DrawGUITexture: texture is null");
    if (material == nullptr)
        material = GetGUITextureMaterial();
    if (material == nullptr || !HasCurrentGfxDevice())
        return;
    const Rectf snapped = SnapGUIRect(screenRect);
    const float x0 = snapped.x, x1 = snapped.x + snapped.width;
    const float y0 = snapped.y, y1 = snapped.y + snapped.height;
    const float texelX = 1.0f / float(std::max(texture->GetImageWidth(), 1));
    const float texelY = 1.0f / float(std::max(texture->GetImageHeight(), 1));
    const float u = source.x, v = source.y, uw = source.width, vh = source.height;
    const bool bordered = leftBorder != 0 || rightBorder != 0 || topBorder != 0 || bottomBorder != 0;

    // The write goes to the material itself, so a caller's material keeps this texture as its
    // "_MainTex" after the call.
    Vorsel::PropertySheet& sheet = material->GetWritableProperties();
    material->MarkPropertiesChanged();
    Vorsel::TexEnvEntry& entry = sheet.SetTextureValue(FastPropertyName("_MainTex"), texture);
    SetGUITextureScale(entry, *texture, texture->GetImageWidth(), texture->GetImageHeight(),
                       texture->HasMipLevels() ? CurrentTextureMipSkip() : 0, texture->GetUVScale().x,
                       texture->GetUVScale().y);

    DynamicVBO& buffer = CurrentGfxDevice().SharedDynamicVBO();
    const uint32_t vertexCount = bordered ? kNineSliceVertexCount : 4;
    const uint32_t indexCount = bordered ? kNineSliceIndexCount : 6;
    void* vertexMemory = nullptr;
    void* indexMemory = nullptr;
    if (!buffer.GetChunk(kGUIVertexChannels, vertexCount, indexCount, DynamicVBO::kDrawIndexedTriangles, &vertexMemory,
                         &indexMemory))
        return;
    GUIVertex* vertices = static_cast<GUIVertex*>(vertexMemory);
    if (bordered)
    {
        // Rows from y1 down: the row at y1 takes the source's v, the row at y0 its v + vh.
        float xs[4], us[4], ys[4], vs[4];
        Edges(x0, x1, leftBorder, rightBorder, u, u + leftBorder * texelX, u + uw - rightBorder * texelX, u + uw, xs, us);
        // Edges runs from y1 to y0 here, so the borders are negated to point inward. With y1 100,
        // y0 0, bottom 10 and top 20 the rows are 100, 90, 20 and 0.
        Edges(y1, y0, -float(bottomBorder), -float(topBorder), v, v + bottomBorder * texelY,
              v + vh - topBorder * texelY, v + vh, ys, vs);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                *vertices++ = GUIVertex{xs[column], ys[row], 0.0f, color, us[column], vs[row]};
        std::copy(kNineSliceIndices, kNineSliceIndices + kNineSliceIndexCount, static_cast<uint16_t*>(indexMemory));
    }
    else
    {
        vertices[0] = GUIVertex{x0, y1, 0.0f, color, u, v};
        vertices[1] = GUIVertex{x1, y1, 0.0f, color, u + uw, v};
        vertices[2] = GUIVertex{x0, y0, 0.0f, color, u, v + vh};
        vertices[3] = GUIVertex{x1, y0, 0.0f, color, u + uw, v + vh};
        std::copy(kQuadIndices, kQuadIndices + 6, static_cast<uint16_t*>(indexMemory));
    }
    buffer.ReleaseChunk(vertexCount, indexCount);

    Shader* shader = material->ShaderOrFallback();
    const int subShader = shader != nullptr ? shader->ActiveSubShaderIndex() : 0;
    const int passCount = material->ActivePassCount();
    // The chunk is filled once and drawn again for each pass; a pass that yields no channels is
    // skipped.
    for (int pass = 0; pass < passCount; ++pass)
    {
        if (const VertexChannelBindings* channels = material->ApplyPass(pass, subShader))
            buffer.DrawChunk(*channels);
    }
}

void DrawGUITextureWhole(const Rectf& screenRect, Texture* texture, ColorRGBA32 color, Tarnu::Material* material)
{
    DrawGUITexture(screenRect, texture, Rectf(0, 0, 1, 1), 0, 0, 0, 0, color, material);
}

void DrawGUITextureWithBorders(const Rectf& screenRect, Texture* texture, int leftBorder, int rightBorder,
                               int topBorder, int bottomBorder, ColorRGBA32 color, Tarnu::Material* material)
{
    DrawGUITexture(screenRect, texture, Rectf(0, 0, 1, 1), leftBorder, rightBorder, topBorder, bottomBorder, color,
                   material);
}
