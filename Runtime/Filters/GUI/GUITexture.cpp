/*
 * Draws a texture as a nine-slice over a camera's image, at a place computed from the transform
 * and a pixel inset. Unlike the free drawing functions it owns a property sheet made from the GUI
 * shader, which Render has rebuilt when there is none or when the image size or mip skip differs
 * from the cached values. Render then loads a pixel projection, fills the shared dynamic buffer
 * and draws the passes of the first sub-shader with that sheet. Loading, saving, reference
 * remapping and the type tree share one Transfer template.
 */
#include "Runtime/Filters/GUI/GUITexture.h"

#include <algorithm>
#include <cmath>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/SubShader.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/Filters/GUI/DrawGUITexture.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// NaN has its own test because std::max and std::min would hand it through, and converting it to
// an integer is undefined. Adding 0.5 rounds to nearest: 0.5 becomes 128, and 1.0 becomes 255.5,
// cut to 255.
uint8_t ChannelToByte(float value)
{
    const float clamped = std::isnan(value) ? 0.0f : std::min(std::max(value, 0.0f), 1.0f);
    return uint8_t(clamped * 255.0f + 0.5f);
}

// A texture without mip levels reports 0, so a change of the global skip does not rebuild its
// sheet.
int MipSkipOf(const Texture& texture) { return texture.HasMipLevels() ? CurrentTextureMipSkip() : 0; }
} // namespace

ColorRGBA32 GUIColorToBytes(const ColorRGBAf& color)
{
    return ColorRGBA32(ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b), ChannelToByte(color.a));
}

GUITexture::GUITexture(MemoryLabel label, ObjectCreationMode mode)
    : GUIElement(label, mode), m_Color(0.5f, 0.5f, 0.5f, 0.5f), m_PixelInset(0, 0, 0, 0)
{
}

GUITexture::~GUITexture() { ReleaseSheet(); }

void GUITexture::CleanupClass() { ForgetGUITextureMaterial(); }

void GUITexture::ReleaseSheet()
{
    if (m_Sheet != nullptr)
        m_Sheet->Release();
    // Nulling the pointer lets this run again without a second Release.
    m_Sheet = nullptr;
}

void GUITexture::ResetToDefaults()
{
    GUIElement::ResetToDefaults();
    m_Color = ColorRGBAf(0.5f, 0.5f, 0.5f, 0.5f);
    m_PixelInset = Rectf(0, 0, 0, 0);
    m_LeftBorder = m_RightBorder = m_TopBorder = m_BottomBorder = 0;
}

// Reader and writer run this same list, so the order and names here are the stored layout.
template<class TransferFunction>
void GUITexture::Transfer(TransferFunction& transfer)
{
    Behaviour::Transfer(transfer);
    transfer.Transfer(m_Texture, "m_Texture");
    transfer.Transfer(m_Color, "m_Color");
    transfer.Transfer(m_PixelInset, "m_PixelInset");
    transfer.Transfer(m_LeftBorder, "m_LeftBorder");
    transfer.Transfer(m_RightBorder, "m_RightBorder");
    transfer.Transfer(m_TopBorder, "m_TopBorder");
    transfer.Transfer(m_BottomBorder, "m_BottomBorder");
}

// The template's body is in this source file, so each stream type needs its instantiation here for
// other code to link to it.
template void GUITexture::Transfer(WriteStreamTransfer&);
template void GUITexture::Transfer(ReadStreamTransfer&);
template void GUITexture::Transfer(ReferenceRemapTransfer&);
template void GUITexture::Transfer(TypeTreeBuildTransfer&);

void GUITexture::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void GUITexture::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void GUITexture::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void GUITexture::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "GUITexture"); }

void GUITexture::PostLoadAwake(int mode)
{
    GUIElement::PostLoadAwake(mode);
    SetupMaterial();
}

Texture* GUITexture::GetTexture() const { return m_Texture.Resolve(); }

void GUITexture::SetTexture(Texture* texture) { m_Texture = PPtr<Texture>(texture); }

void GUITexture::SetBorders(int left, int right, int top, int bottom)
{
    m_LeftBorder = left;
    m_RightBorder = right;
    m_TopBorder = top;
    m_BottomBorder = bottom;
}

// Works from the cached size and mip skip, not from the texture's current ones, so Render stores
// those before it calls this.
void GUITexture::SetupMaterial()
{
    GetGUITextureMaterial();
    Shader* shader = GetGUITextureShader();
    Texture* texture = GetTexture();
    if (texture == nullptr || shader == nullptr)
        return;
    // Released only when a replacement can be made: without a texture or shader the old sheet
    // stays.
    ReleaseSheet();
    m_Sheet = shader->CreatePropertySheet();
    Vorsel::TexEnvEntry& entry = m_Sheet->SetTextureValue(FastPropertyName("_MainTex"), texture);
    SetGUITextureScale(entry, *texture, m_CachedWidth, m_CachedHeight, m_CachedMipSkip, 1.0f, 1.0f);
}

// Position and scale are fractions of the camera's size, and the inset adds pixels. For a camera
// 800 wide, p.x 0.5, s.x 0 and an inset of x -32 and width 64, x0 is -32 + 400 = 368 and x1 is 400
// - 32 + 64 = 432. With scale 1 and a zero inset the same element spans 0 to 800.
Rectf GUITexture::GetScreenRect(const Rectf& cameraRect)
{
    Vector3f p(0, 0, 0), s(1, 1, 1);
    Tarnu::GameObject* gameObject = GetGameObject();
    if (Tarnu::Transform* transform = gameObject != nullptr ? Tarnu::GetTransformOf(*gameObject) : nullptr)
    {
        p = transform->GetWorldPosition();
        s = transform->GetLossyScale();
    }
    const Rectf& i = m_PixelInset;
    const float x0 = i.x + cameraRect.width * (p.x - s.x / 2);
    const float x1 = cameraRect.width * (p.x + s.x / 2) + i.x + i.width;
    const float y0 = i.y + cameraRect.height * (p.y - s.y / 2);
    const float y1 = cameraRect.height * (p.y + s.y / 2) + i.y + i.height;
    return Rectf(x0, y0, x1 - x0, y1 - y0);
}

void GUITexture::Render(const Rectf& cameraRect)
{
    Texture* texture = GetTexture();
    if (texture == nullptr || !HasCurrentGfxDevice())
        return;
    const int width = texture->GetImageWidth(), height = texture->GetImageHeight(), mipSkip = MipSkipOf(*texture);
    if (width != m_CachedWidth || height != m_CachedHeight || mipSkip != m_CachedMipSkip || m_Sheet == nullptr)
    {
        m_CachedWidth = width;
        m_CachedHeight = height;
        m_CachedMipSkip = mipSkip;
        SetupMaterial();
    }
    Shader* shader = GetGUITextureShader();
    // SetupMaterial returns early without a shader, so there may be no sheet even after the
    // rebuild above.
    if (m_Sheet == nullptr || shader == nullptr)
        return;

    GfxDevice& device = CurrentGfxDevice();
    SavedDeviceMatrices saved;
    device.LoadWorldMatrix(Matrix4x4f::identity);
    // The projection starts at 0, 0 like the result of GetScreenRect, which uses only the camera
    // rectangle's width and height.
    LoadPixelMatrix(Rectf(0, 0, cameraRect.width, cameraRect.height), device, true, false);

    const Rectf r = SnapGUIRect(GetScreenRect(cameraRect));
    const float x0 = r.x, x1 = r.x + r.width, y0 = r.y, y1 = r.y + r.height;
    const ColorRGBA32 color = GUIColorToBytes(m_Color);
    DynamicVBO& buffer = device.SharedDynamicVBO();
    void* vertexMemory = nullptr;
    void* indexMemory = nullptr;
    // The grid is used even without borders: the inner columns and rows then fall on the outer
    // edges, and only the middle cell has any area.
    if (!buffer.GetChunk(kGUIVertexChannels, kNineSliceVertexCount, kNineSliceIndexCount,
                         DynamicVBO::kDrawIndexedTriangles, &vertexMemory, &indexMemory))
        return;
    // An image size of 0 would otherwise divide by zero below.
    const float w = float(std::max(width, 1)), h = float(std::max(height, 1));
    const float xs[4] = {x0, x0 + m_LeftBorder, x1 - m_RightBorder, x1};
    const float us[4] = {0.0f, m_LeftBorder / w, 1.0f - m_RightBorder / w, 1.0f};
    // Rows start at y0 with v 0, where DrawGUITexture starts at y1. With y0 100, y1 200, bottom
    // 10, top 20 and an image 50 high, the rows are 100, 110, 180 and 200, and v is 0, 0.2, 0.6
    // and 1.
    const float ys[4] = {y0, y0 + m_BottomBorder, y1 - m_TopBorder, y1};
    const float vs[4] = {0.0f, m_BottomBorder / h, 1.0f - m_TopBorder / h, 1.0f};
    GUIVertex* vertices = static_cast<GUIVertex*>(vertexMemory);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            *vertices++ = GUIVertex{xs[column], ys[row], 0.0f, color, us[column], vs[row]};
    std::copy(kNineSliceIndices, kNineSliceIndices + kNineSliceIndexCount, static_cast<uint16_t*>(indexMemory));
    buffer.ReleaseChunk(kNineSliceVertexCount, kNineSliceIndexCount);

    // A missing or empty shader gives 0 passes, so subShaders[0] is not touched and nothing is
    // drawn. The count must come from the same sub-shader, 0, that ApplyPass is given below.
    const int passCount = shader->GetIntShader() != nullptr && !shader->GetIntShader()->subShaders.empty()
                              ? shader->GetIntShader()->subShaders[0]->GetTotalPassCount()
                              : 0;
    for (int pass = 0; pass < passCount; ++pass)
    {
        if (const VertexChannelBindings* channels = shader->ApplyPass(0, pass, m_Sheet))
            buffer.DrawChunk(*channels);
    }
}
