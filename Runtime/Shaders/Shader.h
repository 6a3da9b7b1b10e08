#pragma once
// Shader (class 48): the asset carrying a shader's Vorsel source as its text. It parses the text
// into a runtime shader, keeps the materials that use it and finds its shadow caster and collector
// passes. A shader that cannot be parsed or cannot run uses the built-in error shader (magenta,
// culling off). Main thread only.

#include <string>
#include <vector>

#include "External/vorsel/Library/ShaderErrorList.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Mono/TextAsset.h"

class VertexChannelBindings;
namespace Tarnu
{
class Material;
}
namespace Vorsel
{
class IntShader;
class Pass;
class PropertySheet;
}
class Shader;

// A material's place in its shader's users list.
class ShaderUserNode
{
public:
    explicit ShaderUserNode(Tarnu::Material& material) : m_Material(material) {}
    ~ShaderUserNode() { Detach(); }
    ShaderUserNode(const ShaderUserNode&) = delete;
    ShaderUserNode& operator=(const ShaderUserNode&) = delete;

    void Detach();
    Shader* GetShader() const { return m_Shader; }
    Tarnu::Material& GetMaterial() const { return m_Material; }

private:
    friend class Shader;
    Tarnu::Material& m_Material;
    Shader* m_Shader = nullptr;
    ShaderUserNode* m_Prev = nullptr;
    ShaderUserNode* m_Next = nullptr;
};

class Shader : public TextAsset
{
public:
    static constexpr int kClassID = ClassID_Shader;

    Shader(MemoryLabel label, ObjectCreationMode mode);
    ~Shader() override;

    // Releases the runtime shader's programs and combiners (not the error shader's).
    bool ReleaseDeviceResources() override;
    // Parses the text.
    void PostLoadAwake(int mode) override;
    // Defers parsing to the main thread's first lookup.
    void PostLoadAwakeThreaded() override;
    // The name of the source's "Shader" statement.
    const char* GetName() const override { return m_ShaderName.c_str(); }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // The TextAsset part, then "m_Dependencies" and "m_ShaderIsBaked".
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // Replaces the text and parses it; true when the shader can draw with it.
    bool SetScriptText(const EngineString& text, bool keepBytes) override;
    const EngineString& GetScriptClassName() const override { return m_ShaderName; }

    // A new runtime shader from the text (the old one destroyed first); one that cannot be parsed
    // or cannot run is reported and draws with the error shader.
    void Parse(const char* text, size_t length);
    // Selects the active subshader and finds the shadow passes.
    void PostParse();
    // Parses a shader whose parse was deferred.
    void ParseIfNeeded();
    // Not the error shader: its own runtime shader.
    bool HasUsableCode() const;

    // A copy of the property defaults (one reference, the caller's).
    Vorsel::PropertySheet* CreatePropertySheet() const;
    const Vorsel::PropertySheet& GetPropertyDefaults() const;
    const VertexChannelBindings* ApplyPass(int subShaderIndex, int passIndex, const Vorsel::PropertySheet* sheet);
    int ActiveSubShaderIndex() const;
    // The pass count of the active subshader.
    int ActivePassCount() const;
    bool CanCastShadows(int subShaderIndex) const;
    const VertexChannelBindings* ApplyShadowCasterPass(int subShaderIndex, const Vorsel::PropertySheet* sheet);
    const VertexChannelBindings* ApplyShadowCollectorPass(int subShaderIndex, const Vorsel::PropertySheet* sheet);
    // The first subshader whose tag tagName has the value tagValue (ShaderTagId ids), or -1.
    int FindSubShaderWithTag(int tagName, int tagValue) const;
    int GetRenderQueue() const;

    // Runtime shader: own, the shared error shader, or null while a parse is deferred.
    Vorsel::IntShader* GetIntShader() const { return m_IntShader; }
    // Null, or the shader's own runtime shader, for the parser's lookups; null while it parses.
    Vorsel::IntShader* GetIntShaderForLookup();
    const ShaderErrorList& GetErrors() const { return m_Errors; }
    const EngineString& GetShaderName() const { return m_ShaderName; }
    std::vector<PPtr<Shader>>& GetDependencies() { return m_Dependencies; }
    bool IsBaked() const { return m_ShaderIsBaked; }
    void SetBaked(bool baked) { m_ShaderIsBaked = baked; }
    bool IsParsing() const { return m_Parsing; }

    // Users: the materials whose sheets this shader's defaults feed.
    void AddUser(ShaderUserNode& node);
    // Every material of the users list drops what it cached for drawing passes.
    void DropUserPassCaches();
    int UserCount() const;

    // Destroys the runtime shader (unless it is the error one) so that the next use parses.
    void DeferParse();
    // Parse of the text and PostParse.
    void Reparse();

private:
    friend Shader* FallbackErrorShader();
    friend class ShaderUserNode;
    // The runtime shader to draw with, parsing a deferred one first.
    Vorsel::IntShader& Runtime();
    const Vorsel::IntShader& Runtime() const;
    const VertexChannelBindings* ApplyShadowPass(int subShaderIndex, const Vorsel::PropertySheet* sheet, bool caster);
    void DiscardRuntimeShader();
    void ForgetShadowPasses();

    Vorsel::IntShader* m_IntShader;
    Vorsel::Pass* m_ShadowCasterPass = nullptr;
    Vorsel::Pass* m_ShadowCollectorPass = nullptr;
    ShaderUserNode* m_Users = nullptr;
    EngineString m_ShaderName;
    std::vector<PPtr<Shader>> m_Dependencies;
    bool m_ShaderIsBaked = false;
    bool m_NeedsParsing = false;
    bool m_Parsing = false;
    ShaderErrorList m_Errors;
};

// The shader of materials without one: the built-in error shader (hide flags 13), made on the
// first request.
Shader* FallbackErrorShader();
// The built-in error shader's source.
extern const char* const kErrorShaderSource;
// A shader by name for the parser: among the dependencies when baked (also by the name's current
// name in the old-name table), else through the ScriptMapper, recording the find in dependencies.
// A shader whose parse is in progress is not found. Parses a deferred shader on the spot.
Shader* FindShaderForParser(const std::string& name, std::vector<PPtr<Shader>>& dependencies, bool baked);
// Every shader's runtime shader releases its GPU programs through the device and the context they
// were made with; run before the context or the device is replaced, so that the reload deletes
// nothing through the new one.
void ReleaseAllShaderGpuResources();
// Every shader parsed again (after the device recreated its resources); the FallbackErrorShader
// keeps the error runtime shader.
void ReloadAllShaders();
// At shutdown: the error runtime shader goes, then the shader-system globals.
void CleanupShaders();
