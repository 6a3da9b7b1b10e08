/*
 * Turns shader text into the runtime shaders that materials draw with, and falls back to one
 * shared error runtime shader when a parse fails. Text reaches Parse through Reparse, and
 * PostParse then picks the active subshader and shadow passes. A parse can also be put off:
 * m_IntShader stays null with m_NeedsParsing set until Runtime or a parser lookup asks for it.
 * Parsing is re-entrant, since one shader's lookups can parse another, so m_Parsing and the saved
 * last shader name keep nested parses apart. The error runtime shader must outlive the shaders
 * that point to it.
 */
#include "Runtime/Shaders/Shader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/ShaderParseDriver.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "External/vorsel/Library/VorselParser.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Utilities/Log.h"

const char* const kErrorShaderSource =
    "Shader \"Default\" {\tSubShader { Tags { \"ForceSupported\" = \"True\" } Pass{ Cull Off SetTexture[_Dummy] "
    "{ constantColor (1,0,1,1) combine constant }}}\t \n}";

namespace
{
// Shared by all shaders without a runtime shader of their own and owned by none of them. Code that
// deletes or releases an m_IntShader must first compare it with this pointer.
Vorsel::IntShader* gErrorIntShader = nullptr;
int gFallbackErrorShaderID = 0;

int DeviceRendererKind()
{
    // The parser needs a renderer kind even before a device exists, so OpenGL ES 2.0 stands in for
    // it.
    return HasCurrentGfxDevice() ? int(CurrentGfxDevice().GetRenderer()) : int(kGfxRendererOpenGLES20);
}

// The parser's lookups for one shader: its dependency list and baked flag.
class DependencyLookup : public Vorsel::ShaderLookup
{
public:
    DependencyLookup(std::vector<PPtr<Shader>>& dependencies, bool baked) : m_Dependencies(dependencies), m_Baked(baked) {}

    Vorsel::IntShader* FindShader(const std::string& name) override
    {
        // The result may be the shared error runtime shader when the found shader itself failed to
        // parse.
        Shader* shader = FindShaderForParser(name, m_Dependencies, m_Baked);
        return shader != nullptr ? shader->GetIntShaderForLookup() : nullptr;
    }
    void BeginConversion() override
    {
        // An unbaked list is rebuilt by the lookups of each parse. A baked list is what the
        // lookups search, so clearing it would leave them nothing to find.
        if (!m_Baked)
            m_Dependencies.clear();
    }

private:
    std::vector<PPtr<Shader>>& m_Dependencies;
    bool m_Baked;
};

void CreateErrorIntShader()
{
    // Every Shader constructor comes through here, so only the first call, or the first after
    // CleanupShaders, does the work.
    if (gErrorIntShader != nullptr)
        return;
    VorselInitialize();
    std::vector<PPtr<Shader>> none;
    DependencyLookup lookup(none, false);
    ShaderErrorList errors;
    Vorsel::ParserShader* parsed = nullptr;
    gErrorIntShader = Vorsel::ParseShaderSource(kErrorShaderSource, strlen(kErrorShaderSource), lookup, parsed, errors,
                                                DeviceRendererKind());
    delete parsed;
    if (errors.HasErrors() || gErrorIntShader == nullptr)
        LogErrorString("Default Shader has errors! Something is wrong.");
    // An empty runtime shader replaces a failed parse, because Runtime dereferences this pointer
    // without a further check.
    if (gErrorIntShader == nullptr)
        gErrorIntShader = new Vorsel::IntShader();
    gErrorIntShader->SelectActiveSubShader();
}

bool NamesShader(const Shader& shader, const std::string& name)
{
    if (name == shader.GetShaderName().c_str())
        return true;
    // The table maps a requested old name to its current one. If it maps "A" to "B", a request for
    // "A" matches a shader named "B"; a name without an entry gives null.
    const char* current = ShaderOldNameTable(name.c_str());
    return current != nullptr && shader.GetShaderName() == current;
}
} // namespace

// Unlinks the node in constant time and may be called again without effect. The list's first node
// has a null m_Prev, which is how the code knows to move the shader's m_Users instead of a
// neighbour's link.
void ShaderUserNode::Detach()
{
    if (m_Shader == nullptr)
        return;
    if (m_Prev != nullptr)
        m_Prev->m_Next = m_Next;
    else
        m_Shader->m_Users = m_Next;
    if (m_Next != nullptr)
        m_Next->m_Prev = m_Prev;
    m_Shader = nullptr;
    m_Prev = m_Next = nullptr;
}

Shader::Shader(MemoryLabel label, ObjectCreationMode mode) : TextAsset(label, mode)
{
    CreateErrorIntShader();
    // Until its text is parsed, a new shader draws with the error runtime shader, so m_IntShader
    // is valid from the start.
    m_IntShader = gErrorIntShader;
    if (mode != CreationModeFromLoadingThread)
        PostParse();
}

Shader::~Shader()
{
    DiscardRuntimeShader();
    // The nodes belong to the materials and are only unlinked. Each Detach moves m_Users to the
    // next node, which ends the loop, and leaves no material pointing at a destroyed shader.
    while (m_Users != nullptr)
        m_Users->Detach();
}

bool Shader::ReleaseDeviceResources()
{
    if (m_IntShader != nullptr && m_IntShader != gErrorIntShader)
        m_IntShader->ReleaseGpuResources();
    return true;
}

void Shader::PostLoadAwake(int mode)
{
    TextAsset::PostLoadAwake(mode);
    Reparse();
}

void Shader::PostLoadAwakeThreaded()
{
    // Continues only in the state the constructor left. A shader with its own runtime shader, or
    // one already deferred, keeps it.
    if (m_IntShader != gErrorIntShader)
        return;
    // Just dropped, not deleted, because the pointer is the shared error runtime shader. Null
    // makes Runtime parse before drawing.
    m_IntShader = nullptr;
    ForgetShadowPasses();
    m_NeedsParsing = true;
}

template<class TransferFunction>
void Shader::Transfer(TransferFunction& transfer)
{
    // The order of these calls is the serialized layout. The flag after the bool pads the stream
    // back to alignment.
    TextAsset::Transfer(transfer);
    transfer.Transfer(m_Dependencies, "m_Dependencies");
    transfer.Transfer(m_ShaderIsBaked, "m_ShaderIsBaked", kAlignBytesFlag);
}

void Shader::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Shader::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Shader::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Shader::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Shader"); }

// The template's body is in this source file, so other sources can link only to the instantiations
// listed here. A new transfer type needs its own line.
template void Shader::Transfer(WriteStreamTransfer&);
template void Shader::Transfer(ReadStreamTransfer&);
template void Shader::Transfer(ReferenceRemapTransfer&);
template void Shader::Transfer(TypeTreeBuildTransfer&);

bool Shader::SetScriptText(const EngineString& text, bool keepBytes)
{
    TextAsset::SetScriptText(text, keepBytes);
    ForgetShadowPasses();
    Reparse();
    return m_IntShader != gErrorIntShader;
}

// Leaves m_IntShader set to a new runtime shader or to the error one, but selects no subshader and
// finds no shadow passes. PostParse must follow before drawing, as in Reparse.
void Shader::Parse(const char* text, size_t length)
{
    // Cleared before the parser runs, so that a nested ParseIfNeeded on this shader does nothing.
    // If A falls back to B and B to A, parsing A parses B, B's lookup of A sees m_Parsing and gets
    // null, B completes without A, and A then receives B.
    m_NeedsParsing = false;
    DiscardRuntimeShader();
    // Lookups of this shader while its own conversion runs (a fallback cycle) find nothing.
    m_Parsing = true;
    DependencyLookup lookup(m_Dependencies, m_ShaderIsBaked);
    Vorsel::ParserShader* parsed = nullptr;
    Vorsel::IntShader* result = Vorsel::ParseShaderSource(text, length, lookup, parsed, m_Errors, DeviceRendererKind());
    delete parsed;
    m_Parsing = false;
    ForgetShadowPasses();
    // Read before the result is checked, so the messages below can name a shader that failed.
    // Nested parses restore this global, so it still holds this shader's name.
    m_ShaderName = Vorsel::VorselLastShaderName().c_str();

    if (result == nullptr)
    {
        PrintToConsole("Unsupported: %s\n", m_ShaderName.c_str());
        m_IntShader = gErrorIntShader;
        return;
    }
    if (result->subShaders.empty())
    {
        char message[256];
        // snprintf cuts a long name to fit the buffer.
        snprintf(message, sizeof(message), "No valid subshaders in '%s'.shader", m_ShaderName.c_str());
        LogErrorString(message, __builtin_LINE(), GetInstanceID());
        // A result without subshaders is still owned here and must be deleted before the error
        // shader takes its place.
        delete result;
        m_IntShader = gErrorIntShader;
        return;
    }
    m_IntShader = result;
}

void Shader::PostParse()
{
    if (m_IntShader == nullptr)
        return;
    m_IntShader->SelectActiveSubShader();
    ForgetShadowPasses();
    // The first match in subshader order wins for each kind, and the two passes may come from
    // different subshaders. They serve as a fallback for subshaders without a shadow pass of their
    // own.
    for (Vorsel::SubShader* subShader : m_IntShader->subShaders)
    {
        if (m_ShadowCasterPass == nullptr)
            m_ShadowCasterPass = subShader->FindPassWithLightMode(Vorsel::kLightModeShadowCaster);
        if (m_ShadowCollectorPass == nullptr)
            m_ShadowCollectorPass = subShader->FindPassWithLightMode(Vorsel::kLightModeShadowCollector);
    }
}

void Shader::ParseIfNeeded()
{
    if (!m_NeedsParsing)
        return;
    // This parse may run inside another shader's parse, which reads the global name when it ends.
    // Without the restore the outer shader would take this one's name.
    const std::string current = Vorsel::VorselLastShaderName();
    Reparse();
    Vorsel::SetVorselLastShaderName(current);
}

// Does not start a deferred parse, so a shader still waiting for one answers false.
bool Shader::HasUsableCode() const
{
    return m_IntShader != nullptr && m_IntShader != gErrorIntShader;
}

Vorsel::IntShader* Shader::GetIntShaderForLookup()
{
    return m_Parsing ? nullptr : m_IntShader;
}

Vorsel::IntShader& Shader::Runtime()
{
    ParseIfNeeded();
    // The error shader covers the case where m_IntShader is still null, as when this is called
    // during the shader's own parse.
    return m_IntShader != nullptr ? *m_IntShader : *gErrorIntShader;
}

const Vorsel::IntShader& Shader::Runtime() const
{
    // A const query may have to run the deferred parse, which changes the object. Any of the const
    // getters below can therefore be the one that parses.
    return const_cast<Shader*>(this)->Runtime();
}

Vorsel::PropertySheet* Shader::CreatePropertySheet() const
{
    return Runtime().CreatePropertySheet();
}

const Vorsel::PropertySheet& Shader::GetPropertyDefaults() const
{
    // Fetch this again after a reparse, since the runtime shader it was read from is then deleted.
    return *Runtime().propertyDefaults;
}

const VertexChannelBindings* Shader::ApplyPass(int subShaderIndex, int passIndex, const Vorsel::PropertySheet* sheet)
{
    Vorsel::IntShader& shader = Runtime();
    if (subShaderIndex < 0 || subShaderIndex >= int(shader.subShaders.size()))
        return nullptr;
    Vorsel::SubShader& subShader = *shader.subShaders[subShaderIndex];
    // Checked against the total pass count, while ActivePassCount reports passCount.
    if (passIndex < 0 || passIndex >= subShader.GetTotalPassCount())
        return nullptr;
    return subShader.GetPass(passIndex)->Apply(sheet);
}

int Shader::ActiveSubShaderIndex() const
{
    return Runtime().activeSubShader;
}

int Shader::ActivePassCount() const
{
    const Vorsel::SubShader* active = Runtime().GetActiveSubShader();
    return active != nullptr ? active->passCount : 0;
}

bool Shader::CanCastShadows(int subShaderIndex) const
{
    // Must come before m_ShadowCasterPass is read, because a deferred parse is what fills it in.
    const Vorsel::IntShader& shader = Runtime();
    const Vorsel::SubShader* subShader =
        subShaderIndex >= 0 && subShaderIndex < int(shader.subShaders.size()) ? shader.subShaders[subShaderIndex] : nullptr;
    // A subshader that casts no shadows decides the matter, even if another subshader has a caster
    // pass. An index out of range, such as -1, skips this test and relies on the shared pass
    // alone.
    if (subShader != nullptr && !subShader->castsShadows)
        return false;
    return (subShader != nullptr && subShader->shadowCasterPass != nullptr) || m_ShadowCasterPass != nullptr;
}

const VertexChannelBindings* Shader::ApplyShadowPass(int subShaderIndex, const Vorsel::PropertySheet* sheet, bool caster)
{
    Vorsel::IntShader& shader = Runtime();
    Vorsel::SubShader* subShader =
        subShaderIndex >= 0 && subShaderIndex < int(shader.subShaders.size()) ? shader.subShaders[subShaderIndex] : nullptr;
    // The subshader's own pass comes first, then the one PostParse found across all subshaders.
    // With index -1 there is no own pass, so the shared one is applied, or null returned if there
    // is none.
    Vorsel::Pass* own = subShader == nullptr ? nullptr : caster ? subShader->shadowCasterPass : subShader->shadowCollectorPass;
    Vorsel::Pass* pass = own != nullptr ? own : caster ? m_ShadowCasterPass : m_ShadowCollectorPass;
    return pass != nullptr ? pass->Apply(sheet) : nullptr;
}

const VertexChannelBindings* Shader::ApplyShadowCasterPass(int subShaderIndex, const Vorsel::PropertySheet* sheet)
{
    return ApplyShadowPass(subShaderIndex, sheet, true);
}

const VertexChannelBindings* Shader::ApplyShadowCollectorPass(int subShaderIndex, const Vorsel::PropertySheet* sheet)
{
    return ApplyShadowPass(subShaderIndex, sheet, false);
}

int Shader::FindSubShaderWithTag(int tagName, int tagValue) const
{
    const Vorsel::IntShader& shader = Runtime();
    for (size_t i = 0; i < shader.subShaders.size(); ++i)
    {
        const Vorsel::ShaderTagMap& tags = shader.subShaders[i]->tags;
        const Vorsel::ShaderTagMap::const_iterator found = tags.find(tagName);
        if (found != tags.end() && found->second == tagValue)
            return int(i);
    }
    return -1;
}

int Shader::GetRenderQueue() const
{
    return Runtime().renderQueue;
}

void Shader::AddUser(ShaderUserNode& node)
{
    if (node.m_Shader == this)
        return;
    // Leaves any previous shader's list and resets both links. The node goes in at the front, so
    // its m_Prev has to be null.
    node.Detach();
    node.m_Shader = this;
    node.m_Next = m_Users;
    if (m_Users != nullptr)
        m_Users->m_Prev = &node;
    m_Users = &node;
}

void Shader::DropUserPassCaches()
{
    for (ShaderUserNode* node = m_Users; node != nullptr; node = node->m_Next)
        node->GetMaterial().DropPassCaches();
}

int Shader::UserCount() const
{
    int count = 0;
    for (const ShaderUserNode* node = m_Users; node != nullptr; node = node->m_Next)
        ++count;
    return count;
}

void Shader::DiscardRuntimeShader()
{
    if (m_IntShader != gErrorIntShader)
        delete m_IntShader;
    m_IntShader = nullptr;
    ForgetShadowPasses();
}

void Shader::ForgetShadowPasses()
{
    m_ShadowCasterPass = m_ShadowCollectorPass = nullptr;
}

void Shader::DeferParse()
{
    // Deletes passes that materials may have cached, so ReloadAllShaders calls DropUserPassCaches
    // first.
    DiscardRuntimeShader();
    m_NeedsParsing = true;
}

void Shader::Reparse()
{
    Parse(m_Script.data(), m_Script.size());
    PostParse();
}

Shader* FallbackErrorShader()
{
    // Kept as an id rather than a pointer, so a fallback shader deleted elsewhere is noticed here
    // and made again.
    if (Shader* shader = dynamic_cast<Shader*>(FindObjectWithInstanceID(gFallbackErrorShaderID)))
        return shader;
    Shader* shader = static_cast<Shader*>(ProduceObjectHelper<Shader>(kMemShader, CreationModeDefault));
    RegisterObjectWithNewInstanceID(shader);
    shader->SetHideFlags(kHideAndDontSaveFlags);
    // The error source as its text, drawn with the shared error runtime shader (not parsed again).
    shader->TextAsset::SetScriptText(EngineString(kErrorShaderSource), true);
    // Set by hand because Parse, which normally sets the name, is not run for this object.
    shader->m_ShaderName = "Default";
    gFallbackErrorShaderID = shader->GetInstanceID();
    return shader;
}

Shader* FindShaderForParser(const std::string& name, std::vector<PPtr<Shader>>& dependencies, bool baked)
{
    const std::string current = Vorsel::VorselLastShaderName();
    Shader* found = nullptr;
    if (baked)
    {
        for (const PPtr<Shader>& dependency : dependencies)
        {
            Shader* shader = dependency;
            if (shader == nullptr)
                continue;
            // Comes before the name test, since m_ShaderName is only known after a parse.
            shader->ParseIfNeeded();
            if (!shader->IsParsing() && NamesShader(*shader, name))
            {
                found = shader;
                break;
            }
        }
    }
    else if (ScriptMapper* mapper = GetScriptMapper())
    {
        found = mapper->FindShader(name.c_str());
        if (found != nullptr)
        {
            found->ParseIfNeeded();
            if (found->IsParsing())
                found = nullptr;
            else if (std::find(dependencies.begin(), dependencies.end(), PPtr<Shader>(found)) == dependencies.end())
                dependencies.push_back(PPtr<Shader>(found));
        }
    }
    // Lookups may have parsed other shaders, so the outer parse gets its own name back.
    Vorsel::SetVorselLastShaderName(current);
    return found;
}

void ReleaseAllShaderGpuResources()
{
    dynamic_array<Object*> objects(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_Shader, &objects, 0);
    for (Object* object : objects)
        static_cast<Shader*>(object)->ReleaseDeviceResources();
}

void ReloadAllShaders()
{
    dynamic_array<Object*> objects(kMemDynamicArray);
    Object::FindAllDerivedObjectPointers(ClassID_Shader, &objects, 0);
    for (Object* object : objects)
    {
        Shader& shader = static_cast<Shader&>(*object);
        shader.DropUserPassCaches();
        // The fallback's text was never parsed into its own runtime shader; deferring it would
        // make the next loop do so.
        if (shader.GetInstanceID() != gFallbackErrorShaderID)
            shader.DeferParse();
    }
    // Each shader once: one parsed earlier as another's fallback or dependency is not parsed again,
    // so that what it shares is what it draws with.
    for (Object* object : objects)
        static_cast<Shader*>(object)->ParseIfNeeded();
}

void CleanupShaders()
{
    // Goes first, because its destructor compares m_IntShader with gErrorIntShader to see that it
    // does not own it. With the global already null, the shared object would be deleted twice.
    if (Object* fallback = FindObjectWithInstanceID(gFallbackErrorShaderID))
        DeleteObject(fallback);
    gFallbackErrorShaderID = 0;
    delete gErrorIntShader;
    gErrorIntShader = nullptr;
    VorselCleanup();
}
