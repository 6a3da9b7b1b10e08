#pragma once
// GUITexture: the GUI element that draws a tinted texture into a rectangle placed by its
// transform in viewport coordinates plus a pixel inset; its four borders keep their pixel size
// while the middle stretches (nine-slice). It keeps a property sheet of its own over the shared
// GUI texture shader, remade when the texture's size or mip skip changes.

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/Filters/GUI/GUIElement.h"
#include "Runtime/Math/Color.h"

class Texture;
namespace Vorsel
{
class PropertySheet;
}

class GUITexture : public GUIElement
{
public:
    static constexpr int kClassID = ClassID_GUITexture;
    GUITexture(MemoryLabel label, ObjectCreationMode mode);
    ~GUITexture() override;

    // Forgets the shared GUI material.
    static void CleanupClass();
    int QueryClassID() const override { return kClassID; }
    void PostLoadAwake(int mode) override;
    void ResetToDefaults() override;
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    void Render(const Rectf& cameraRect) override;
    Rectf GetScreenRect(const Rectf& cameraRect) override;
    // Makes the element's property sheet for its texture (nothing without one).
    void SetupMaterial();

    Texture* GetTexture() const;
    void SetTexture(Texture* texture);
    const ColorRGBAf& GetColor() const { return m_Color; }
    void SetColor(const ColorRGBAf& color) { m_Color = color; }
    const Rectf& GetPixelInset() const { return m_PixelInset; }
    void SetPixelInset(const Rectf& inset) { m_PixelInset = inset; }
    void SetBorders(int left, int right, int top, int bottom);
    const Vorsel::PropertySheet* GetPropertySheet() const { return m_Sheet; }

private:
    void ReleaseSheet();

    int m_LeftBorder = 0, m_RightBorder = 0, m_TopBorder = 0, m_BottomBorder = 0;
    PPtr<Texture> m_Texture;
    ColorRGBAf m_Color;
    Rectf m_PixelInset;
    Vorsel::PropertySheet* m_Sheet = nullptr;
    int m_CachedWidth = 0, m_CachedHeight = 0, m_CachedMipSkip = 0;
};

// Each channel clamped to 0..1 (not-a-number as 0), times 255, plus 0.5, truncated.
ColorRGBA32 GUIColorToBytes(const ColorRGBAf& color);
