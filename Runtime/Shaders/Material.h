#pragma once
// Tarnu::Material (class 21): a shader with property values and shader keywords. It keeps the
// serialized values ("m_SavedProperties"), the runtime property sheet built from them (lazily, on
// the first drawing or property call), the keyword mask, and applies one pass of its shader to the
// device. Renderers get per-renderer instances through GetInstanceFor. Main thread only.

#include <vector>

#include "External/vorsel/Library/PropertySheet.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Shaders/TarnuPropertySheet.h"

class Texture;
class VertexChannelBindings;

namespace Tarnu
{
class Material : public NamedObject, public Vorsel::PropertySheetOwner
{
public:
    static constexpr int kClassID = ClassID_Material;
    enum { kDefaultRenderQueue = 2000 };
    static constexpr uint32_t kCustomQueueBit = 0x80000000u;

    Material(MemoryLabel label, ObjectCreationMode mode);
    ~Material() override;

    // ---- Creation ----
    // Registered under a new instance id, reset to defaults and awakened.
    static Material* CreateMaterial(MemoryLabel label);
    // Named after the shader, with the shader's property defaults saved. Null shader: no shader, no
    // saved properties.
    static Material* NewForShader(Shader* shader, int hideFlags);
    // M's name, shader and saved properties (not its keywords).
    static Material* NewCopyOf(const Material& material, int hideFlags);
    // The renderer's own instance of material (null: the default material), made on first request.
    static Material* GetInstanceFor(Material* material, Object* renderer);
    // The registered object GetInstanceFor names and sets up: a new, empty material here; classes
    // derived from Material give a copy of their own kind.
    virtual Material* NewInstanceObject();

    // ---- Object ----
    // Drops the caches and recomputes the keyword mask; the sheet is built on first use.
    void PostLoadAwake(int mode) override;
    void ResetToDefaults() override;
    size_t RuntimeMemorySize() const override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // Version 3: the NamedObject part, "m_Shader", "m_ShaderKeywords", "m_SavedProperties".
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // ---- Shader and sheet ----
    void SetShader(Shader* shader);
    Shader* GetShader() const { return m_Shader; }
    // The shader, else the FallbackErrorShader.
    Shader* ShaderOrFallback() const;
    // The sheet from the shader's defaults with the saved values over them.
    void RebuildPropertySheet();
    // Releases the sheet and leaves the shader's users list.
    void InvalidateCaches();
    void RecomputeKeywordMask();
    // What the material cached for drawing its passes is stale (the shader was parsed again).
    void DropPassCaches() { m_PropertiesChanged = true; }
    void MarkPropertiesChanged() override { m_PropertiesChanged = true; }
    const Vorsel::PropertySheet& GetProperties();
    // The sheet itself, made when missing, for callers that set raw texture environments.
    Vorsel::PropertySheet& GetWritableProperties() { return Sheet(); }
    int GetRenderQueue();
    int ActivePassCount() const;

    // ---- Drawing (the material's keywords are added for the call) ----
    const VertexChannelBindings* ApplyPass(int passIndex, int subShaderIndex = 0);
    const VertexChannelBindings* ApplyPassWithShader(int passIndex, Shader* shader, int subShaderIndex);
    const VertexChannelBindings* ApplyShadowCasterPass(Shader* shader, int subShaderIndex);
    const VertexChannelBindings* ApplyShadowCollectorPass(Shader* shader, int subShaderIndex);

    // ---- Properties (each setter also saves the value, so that it survives a shader change;
    // matrices are not saved) ----
    void SetColorProperty(FastPropertyName name, const ColorRGBAf& color);
    void SetColorComponent(FastPropertyName name, int component, float value);
    ColorRGBAf GetColorProperty(FastPropertyName name);
    void SetFloatProperty(FastPropertyName name, float value);
    void SetMatrixProperty(FastPropertyName name, const float values[16]);
    void SetTextureProperty(FastPropertyName name, Texture* texture);
    Texture* GetTextureProperty(FastPropertyName name) const;
    void SetTextureOffset(FastPropertyName name, float x, float y);
    void SetTextureScale(FastPropertyName name, float x, float y);
    void SetTextureScaleOffsetComponent(FastPropertyName name, int component, float value);
    void SetTextureRotation(FastPropertyName name, float degrees);
    bool HasProperty(FastPropertyName name);

    // ---- Keywords ----
    void SetShaderKeywords(const std::vector<EngineString>& keywords);
    const std::vector<EngineString>& GetShaderKeywords() const { return m_ShaderKeywords; }
    const ShaderKeywordSet& GetShaderKeywordSet() const { return m_ShaderKeywordSet; }

    TarnuPropertySheet& GetSavedProperties() { return m_SavedProperties; }
    bool PropertiesChanged() const { return m_PropertiesChanged; }
    bool HasPropertySheet() const { return m_Properties != nullptr; }
    int GetOwnerRenderer() const { return m_OwnerRenderer; }
    // A custom queue that the shader's queue never overwrites.
    void SetCustomRenderQueue(int queue) { m_RenderQueue = kCustomQueueBit | uint32_t(queue); }

private:
    Vorsel::PropertySheet& Sheet();
    void ReleaseSheet();
    void JoinShaderUsers();

    PPtr<Shader> m_Shader;
    Vorsel::PropertySheet* m_Properties = nullptr;
    bool m_PropertiesChanged = true;
    uint32_t m_RenderQueue = kDefaultRenderQueue;
    int m_OwnerRenderer = 0;
    TarnuPropertySheet m_SavedProperties;
    ShaderUserNode m_ShaderUserNode;
    std::vector<EngineString> m_ShaderKeywords;
    ShaderKeywordSet m_ShaderKeywordSet;
};

// The material of renderer slots without one: no shader, hide flags 13, made once.
Material* FallbackRendererMaterial();
} // namespace Tarnu
