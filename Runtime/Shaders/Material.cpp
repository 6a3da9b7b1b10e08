/*
 * Holds a material's property values twice: as saved values, which are serialized, and in a
 * runtime sheet that the shader reads when a pass is applied. Sheet() builds the runtime copy on
 * demand from the shader's sheet and the saved values, and most setters write to both copies. The
 * apply methods switch the material's keywords on, fetch the sheet and pass it to a shader.
 * Loading drops the sheet and setting a shader rebuilds it, so a reference to it must not be kept
 * across such calls.
 */
#include "Runtime/Shaders/Material.h"

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace Tarnu
{
namespace
{
// An instance id instead of a pointer: when the id no longer leads to a Material,
// FallbackRendererMaterial makes a new one.
int gFallbackRendererMaterialID = 0;

// Adds the material's keywords to CurrentShaderKeywords for one drawing call.
class ScopedMaterialKeywords
{
public:
    // The old set is copied before the body changes the global one. The destructor puts it back on
    // every return path, so scopes must end in the reverse order of their start.
    explicit ScopedMaterialKeywords(const ShaderKeywordSet& keywords) : m_Saved(CurrentShaderKeywords)
    {
        CurrentShaderKeywords = CurrentShaderKeywords | keywords;
    }
    ~ScopedMaterialKeywords() { CurrentShaderKeywords = m_Saved; }

private:
    ShaderKeywordSet m_Saved;
};

bool IsLinear()
{
    // Colour space 1 is the one in which the colour setters convert sRGB values before they reach
    // the sheet.
    return ActiveColorSpace() == 1;
}
} // namespace

Material::Material(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode), m_ShaderUserNode(*this)
{
}

Material::~Material()
{
    ReleaseSheet();
}

Material* Material::CreateMaterial(MemoryLabel label)
{
    Material* material = static_cast<Material*>(ProduceObjectHelper<Material>(label, CreationModeDefault));
    if (material == nullptr)
        return nullptr;
    RegisterObjectWithNewInstanceID(material);
    material->ResetToDefaults();
    // Awakening releases the sheet that ResetToDefaults just built, so the new material has none
    // until Sheet() or RebuildPropertySheet runs.
    material->PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return material;
}

Material* Material::NewForShader(Shader* shader, int hideFlags)
{
    Material* material = CreateMaterial(kMemShader);
    if (material == nullptr)
        return nullptr;
    material->SetHideFlags(hideFlags);
    if (shader == nullptr)
    {
        // CreateMaterial has already saved the fallback shader's defaults; they are removed so
        // that the material starts with no saved values.
        material->m_SavedProperties.Clear();
        return material;
    }
    material->SetName(shader->GetName());
    material->m_Shader = shader;
    // The defaults are saved before the rebuild, because the rebuild fills the sheet from the
    // saved values.
    material->m_SavedProperties.AddNewShaderProperties(shader->GetPropertyDefaults());
    material->RebuildPropertySheet();
    return material;
}

Material* Material::NewCopyOf(const Material& source, int hideFlags)
{
    Material* material = CreateMaterial(kMemShader);
    if (material == nullptr)
        return nullptr;
    material->SetHideFlags(hideFlags);
    material->SetName(source.GetName());
    material->m_Shader = source.m_Shader;
    material->m_SavedProperties.AddMissingFrom(source.m_SavedProperties);
    material->RebuildPropertySheet();
    return material;
}

// Only creates and registers the object. It skips the defaults and the awakening because
// GetInstanceFor fills in the fields itself.
Material* Material::NewInstanceObject()
{
    Material* instance = static_cast<Material*>(ProduceObjectHelper<Material>(kMemShader, CreationModeDefault));
    if (instance != nullptr)
        RegisterObjectWithNewInstanceID(instance);
    return instance;
}

// Ownership is recorded as the renderer's instance id, with 0 for none. If renderer 42 passes a
// shared material (owner 0), it gets a copy with owner 42; passing that copy again matches 42 and
// returns it unchanged. A null renderer gives 0, so a material without an owner is returned as it
// is. The result is null when the default material can't be found or the copy can't be created.
Material* Material::GetInstanceFor(Material* material, Object* renderer)
{
    if (material == nullptr)
    {
        DefaultResources* resources = GetDefaultResources();
        material = resources != nullptr ? dynamic_cast<Material*>(resources->Find(ClassID_Material, "Default-Diffuse.mat")) : nullptr;
        if (material == nullptr)
            return nullptr;
    }
    const int rendererID = renderer != nullptr ? renderer->GetInstanceID() : 0;
    if (material->m_OwnerRenderer == rendererID)
        return material;

    Material* instance = material->NewInstanceObject();
    if (instance == nullptr)
        return nullptr;
    instance->SetName((std::string(material->GetName()) + " (Instance)").c_str());
    instance->m_Shader = material->m_Shader;
    instance->m_OwnerRenderer = rendererID;
    // An existing sheet is copied because it can hold values that are not among the saved ones,
    // such as matrices. Without one, the instance builds its own on first use. The owner is set
    // again so that the copied sheet belongs to the instance and not to the source.
    if (material->m_Properties != nullptr)
    {
        instance->m_Properties = new Vorsel::PropertySheet();
        instance->m_Properties->CopyFrom(*material->m_Properties);
        instance->m_Properties->SetOwner(instance);
    }
    // Copied with its custom bit, so a custom queue stays custom in the instance.
    instance->m_RenderQueue = material->m_RenderQueue;
    instance->m_SavedProperties = material->m_SavedProperties;
    // No rebuild happens here, so the instance has to join the shader's users itself.
    instance->JoinShaderUsers();
    return instance;
}

void Material::PostLoadAwake(int mode)
{
    NamedObject::PostLoadAwake(mode);
    // A sheet built before loading may not match the shader and values just read, so it is
    // dropped.
    InvalidateCaches();
    RecomputeKeywordMask();
}

void Material::ResetToDefaults()
{
    // Keeps the shader and the keyword names; only the property values go back to defaults. A
    // material without a shader takes the defaults of the fallback shader.
    InvalidateCaches();
    m_SavedProperties.Clear();
    m_SavedProperties.AddNewShaderProperties(ShaderOrFallback()->GetPropertyDefaults());
    RebuildPropertySheet();
    RecomputeKeywordMask();
}

size_t Material::RuntimeMemorySize() const
{
    // Counts the sheet only if it exists; asking for the size doesn't build one.
    return sizeof(Material) + (m_Properties != nullptr ? size_t(m_Properties->RuntimeMemorySize()) : 0);
}

// One body serves writing, reading, remapping and type trees, so the field order is the same in
// all four. The render queue and owner id are not stored, and the keyword mask is derived again
// from the names in PostLoadAwake.
template<class TransferFunction>
void Material::Transfer(TransferFunction& transfer)
{
    transfer.SetVersion(3);
    NamedObject::Transfer(transfer);
    transfer.Transfer(m_Shader, "m_Shader");
    transfer.Transfer(m_ShaderKeywords, "m_ShaderKeywords");
    transfer.Transfer(m_SavedProperties, "m_SavedProperties");
}

void Material::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Material::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Material::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Material::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Material"); }

// The template's body is in this source file, so the versions other files link to are instantiated
// here.
template void Material::Transfer(WriteStreamTransfer&);
template void Material::Transfer(ReadStreamTransfer&);
template void Material::Transfer(ReferenceRemapTransfer&);
template void Material::Transfer(TypeTreeBuildTransfer&);

Shader* Material::ShaderOrFallback() const
{
    Shader* shader = m_Shader;
    return shader != nullptr ? shader : FallbackErrorShader();
}

void Material::ReleaseSheet()
{
    if (m_Properties != nullptr)
        m_Properties->Release();
    // With the pointer null, the next Sheet() call builds a new sheet and a second release does
    // nothing.
    m_Properties = nullptr;
}

void Material::JoinShaderUsers()
{
    // Only the material's own shader lists it as a user; a material that draws with the fallback
    // shader joins no list.
    if (Shader* shader = m_Shader)
        shader->AddUser(m_ShaderUserNode);
}

void Material::RebuildPropertySheet()
{
    ReleaseSheet();
    Shader* shader = ShaderOrFallback();
    // The top bit marks a custom queue, which must survive the rebuild. SetCustomRenderQueue(3000)
    // stores 0x80000BB8 and this assignment is skipped; with the bit clear, the shader's queue
    // replaces the old number.
    if (!(m_RenderQueue & kCustomQueueBit))
        m_RenderQueue = uint32_t(shader->GetRenderQueue());
    m_Properties = shader->CreatePropertySheet();
    m_Properties->SetOwner(this);
    // Must follow CreatePropertySheet so that the saved values replace the shader's defaults.
    m_SavedProperties.AssignDefinedPropertiesTo(*m_Properties);
    JoinShaderUsers();
}

void Material::InvalidateCaches()
{
    ReleaseSheet();
    m_PropertiesChanged = true;
    // RebuildPropertySheet joins the list again when the sheet is next needed.
    m_ShaderUserNode.Detach();
}

void Material::RecomputeKeywordMask()
{
    // Reset first, so that keywords taken off the list also leave the mask.
    m_ShaderKeywordSet.Reset();
    for (const EngineString& keyword : m_ShaderKeywords)
        m_ShaderKeywordSet.Enable(ShaderKeywords::LookupOrAdd(keyword.c_str()));
}

void Material::SetShaderKeywords(const std::vector<EngineString>& keywords)
{
    m_ShaderKeywords = keywords;
    RecomputeKeywordMask();
}

Vorsel::PropertySheet& Material::Sheet()
{
    if (m_Properties == nullptr)
        RebuildPropertySheet();
    return *m_Properties;
}

const Vorsel::PropertySheet& Material::GetProperties()
{
    return Sheet();
}

int Material::GetRenderQueue()
{
    // Called for its side effect: building a missing sheet may take over the shader's queue
    // number. The custom bit is then masked off, so 0x80000BB8 is returned as 3000.
    Sheet();
    return int(m_RenderQueue & ~kCustomQueueBit);
}

int Material::ActivePassCount() const
{
    return ShaderOrFallback()->ActivePassCount();
}

void Material::SetShader(Shader* shader)
{
    // Leaves the old shader's users before m_Shader changes; the rebuild below joins the new
    // shader's.
    m_ShaderUserNode.Detach();
    if (shader != nullptr)
    {
        m_Shader = shader;
        m_SavedProperties.AddNewShaderProperties(shader->GetPropertyDefaults());
        RebuildPropertySheet();
        m_PropertiesChanged = false;
        return;
    }
    m_Shader = PPtr<Shader>();
    if (!(m_RenderQueue & kCustomQueueBit))
        m_RenderQueue = uint32_t(FallbackErrorShader()->GetRenderQueue());
}

const VertexChannelBindings* Material::ApplyPass(int passIndex, int subShaderIndex)
{
    // Must live until the shader call returns, since the shader sees the material's keywords only
    // while this object exists.
    ScopedMaterialKeywords keywords(m_ShaderKeywordSet);
    Vorsel::PropertySheet& sheet = Sheet();
    Shader* shader = ShaderOrFallback();
    m_PropertiesChanged = false;
    // The shader takes the sub-shader index first, the reverse of this method's own order.
    return shader->ApplyPass(subShaderIndex, passIndex, &sheet);
}

const VertexChannelBindings* Material::ApplyPassWithShader(int passIndex, Shader* shader, int subShaderIndex)
{
    // With no replacement shader, or the same one, this is a normal pass, which also clears
    // m_PropertiesChanged. A real replacement draws with this material's sheet and leaves the flag
    // as it was.
    if (shader == nullptr || shader == ShaderOrFallback())
        return ApplyPass(passIndex, subShaderIndex);
    ScopedMaterialKeywords keywords(m_ShaderKeywordSet);
    return shader->ApplyPass(subShaderIndex, passIndex, &Sheet());
}

const VertexChannelBindings* Material::ApplyShadowCasterPass(Shader* shader, int subShaderIndex)
{
    ScopedMaterialKeywords keywords(m_ShaderKeywordSet);
    Vorsel::PropertySheet& sheet = Sheet();
    // There is no fallback here: a null shader gives null bindings.
    return shader != nullptr ? shader->ApplyShadowCasterPass(subShaderIndex, &sheet) : nullptr;
}

const VertexChannelBindings* Material::ApplyShadowCollectorPass(Shader* shader, int subShaderIndex)
{
    ScopedMaterialKeywords keywords(m_ShaderKeywordSet);
    Vorsel::PropertySheet& sheet = Sheet();
    return shader != nullptr ? shader->ApplyShadowCollectorPass(subShaderIndex, &sheet) : nullptr;
}

void Material::SetColorProperty(FastPropertyName name, const ColorRGBAf& color)
{
    Vorsel::PropertySheet& sheet = Sheet();
    // The saved colour stays as given; only the sheet gets the converted one. In linear space an
    // sRGB red of 0.5 is saved as 0.5 and reaches the sheet as about 0.214. Alpha is never
    // converted.
    m_SavedProperties.m_Colors[name] = color;
    m_PropertiesChanged = true;
    ColorRGBAf value = color;
    if (sheet.IsSRGB(name) && IsLinear())
        value = ColorRGBAf(SRGBToLinear(color.r), SRGBToLinear(color.g), SRGBToLinear(color.b), color.a);
    sheet.SetVectorValue(name, Vector4f(value.r, value.g, value.b, value.a));
}

void Material::SetColorComponent(FastPropertyName name, int component, float value)
{
    // Components 0 to 3 are red, green, blue and alpha; others are ignored before anything
    // changes.
    if (component < 0 || component > 3)
        return;
    Vorsel::PropertySheet& sheet = Sheet();
    m_SavedProperties.m_Colors[name].GetPtr()[component] = value;
    m_PropertiesChanged = true;
    if (component < 3 && sheet.IsSRGB(name) && IsLinear())
        value = SRGBToLinear(value);
    sheet.SetVectorComponent(name, component, value);
}

ColorRGBAf Material::GetColorProperty(FastPropertyName name)
{
    const Vorsel::PropertySheet& sheet = Sheet();
    const Vector4f* vector = sheet.FindVector(name);
    if (vector == nullptr)
        return ColorRGBAf(0.0f, 0.0f, 0.0f, 0.0f);
    // Reverses the conversion made by SetColorProperty, so callers get back the colour they set,
    // apart from rounding. A name without a vector gives all zeros.
    if (sheet.IsSRGB(name) && IsLinear())
        return ColorRGBAf(LinearToSRGB(vector->x), LinearToSRGB(vector->y), LinearToSRGB(vector->z), vector->w);
    return ColorRGBAf(vector->x, vector->y, vector->z, vector->w);
}

void Material::SetFloatProperty(FastPropertyName name, float value)
{
    Vorsel::PropertySheet& sheet = Sheet();
    m_SavedProperties.m_Floats[name] = value;
    m_PropertiesChanged = true;
    sheet.SetFloatValue(name, value);
}

void Material::SetMatrixProperty(FastPropertyName name, const float values[16])
{
    Vorsel::PropertySheet& sheet = Sheet();
    m_PropertiesChanged = true;
    // The matrix exists only in the sheet, so it must be set again after a rebuild.
    sheet.SetMatrixArray(name, 16, values);
}

void Material::SetTextureProperty(FastPropertyName name, Texture* texture)
{
    Vorsel::PropertySheet& sheet = Sheet();
    m_SavedProperties.GetTexEnv(name).m_Texture = texture;
    m_PropertiesChanged = true;
    sheet.SetTextureValue(name, texture);
}

Texture* Material::GetTextureProperty(FastPropertyName name) const
{
    // Reads the saved values, so unlike GetColorProperty it builds no sheet. A name without a
    // saved entry gives null.
    const TarnuPropertySheet::TexEnvMap::const_iterator found = m_SavedProperties.m_TexEnvs.find(name);
    return found != m_SavedProperties.m_TexEnvs.end() ? static_cast<Texture*>(found->second.m_Texture) : nullptr;
}

void Material::SetTextureOffset(FastPropertyName name, float x, float y)
{
    Vorsel::PropertySheet& sheet = Sheet();
    m_SavedProperties.GetTexEnv(name).m_Offset = Vector2f(x, y);
    m_PropertiesChanged = true;
    sheet.SetTextureOffset(name, x, y);
}

void Material::SetTextureScale(FastPropertyName name, float x, float y)
{
    Vorsel::PropertySheet& sheet = Sheet();
    m_SavedProperties.GetTexEnv(name).m_Scale = Vector2f(x, y);
    m_PropertiesChanged = true;
    sheet.SetTextureScale(name, x, y);
}

void Material::SetTextureScaleOffsetComponent(FastPropertyName name, int component, float value)
{
    if (component < 0 || component > 3)
        return;
    Vorsel::PropertySheet& sheet = Sheet();
    // Components 0 and 1 are the scale's x and y, 2 and 3 the offset's. For 3, the test picks the
    // offset and 3 % 2 = 1 picks its y.
    TarnuTexEnv& saved = m_SavedProperties.GetTexEnv(name);
    (component < 2 ? saved.m_Scale : saved.m_Offset)[component % 2] = value;
    m_PropertiesChanged = true;
    sheet.SetTextureScaleOffsetComponent(name, component, value);
}

void Material::SetTextureRotation(FastPropertyName name, float degrees)
{
    Vorsel::PropertySheet& sheet = Sheet();
    m_SavedProperties.GetTexEnv(name).rotation = degrees;
    m_PropertiesChanged = true;
    sheet.SetTextureRotation(name, degrees);
}

bool Material::HasProperty(FastPropertyName name)
{
    return Sheet().HasProperty(name);
}

Material* FallbackRendererMaterial()
{
    if (Material* material = dynamic_cast<Material*>(FindObjectWithInstanceID(gFallbackRendererMaterialID)))
        return material;
    Material* material = Material::NewForShader(nullptr, kHideAndDontSaveFlags);
    // If creation fails the id goes back to 0, and the next call tries again.
    gFallbackRendererMaterialID = material != nullptr ? material->GetInstanceID() : 0;
    return material;
}
} // namespace Tarnu
