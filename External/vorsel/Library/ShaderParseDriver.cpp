/*
 * Turns shader text into a runtime shader in two stages: the text is parsed into an intermediate
 * form, which is then converted into property defaults, subshaders and passes. Both stages report
 * into one shared error list, which is checked between them, so conversion starts only from an
 * error-free parse. A subshader that cannot be converted is dropped on its own, and the result is
 * null only if none is left at the end.
 */
#include "External/vorsel/Library/ShaderParseDriver.h"

#include "External/vorsel/Library/PassConversion.h"
#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/VorselParser.h"

namespace Vorsel
{
namespace
{
// Colours and vectors share the sheet's vector storage, so the sRGB mark is what tells a colour
// apart. A range is stored like a float, from component 0 alone.
void FillPropertyDefaults(const ParserShader& parsed, PropertySheet& sheet)
{
    for (const ParserProperty& property : parsed.properties)
    {
        const FastPropertyName id(property.name.c_str());
        const Vector4f value(property.defaultValue[0], property.defaultValue[1], property.defaultValue[2],
                             property.defaultValue[3]);
        switch (property.type)
        {
            case ParserProperty::kColor:
                sheet.MarkSRGB(id);
                sheet.SetVectorValue(id, value);
                break;
            case ParserProperty::kVector: sheet.SetVectorValue(id, value); break;
            case ParserProperty::kFloat:
            case ParserProperty::kRange: sheet.SetFloatValue(id, property.defaultValue[0]); break;
            case ParserProperty::kTexture:
                // The sheet takes over the new TexEnv, so it must not be deleted here.
                sheet.SetTexEnv(id, new TexEnv(property.textureDimension, property.defaultTextureName.c_str(),
                                               property.texGenMode, property.textureMatrixProperty.c_str()));
                break;
            default: break;
        }
    }
}

// The passes of the referenced shader's first subshader named like the text after its last '/',
// appended to subShader; how many were appended.
int AppendUsePass(const std::string& reference, SubShader& subShader, ShaderLookup& lookup, ShaderErrorList& errors)
{
    // A shader name is at most 255 characters; a longer one is reported like a missing slash.
    const size_t slash = reference.rfind('/');
    // The last slash splits the reference: "A/B/PASS" has it at index 3, giving shader "A/B" and
    // pass "PASS". A slash at index 0 would leave an empty shader name.
    if (slash == std::string::npos || slash == 0 || slash > 255)
    {
        errors.Add("UsePass: unable to separate shader/passname part in '" + reference + "'", -1);
        return 0;
    }
    const std::string shaderName = reference.substr(0, slash);
    const IntShader* shader = lookup.FindShader(shaderName);
    // No message is added here; the caller sees 0 and drops the subshader.
    if (!shader || shader->subShaders.empty())
        return 0;
    // Earlier passes may already be in subShader, so the appended number is the difference of the
    // two totals: 1 before and 3 after gives 2.
    const int before = subShader.GetTotalPassCount();
    subShader.AppendPassesNamed(*shader->subShaders[0], reference.substr(slash + 1));
    return subShader.GetTotalPassCount() - before;
}
} // namespace

IntShader* ParseShaderSource(const char* text, size_t length, ShaderLookup& lookup, ParserShader*& parsed,
                             ShaderErrorList& errors, int rendererKind)
{
    // Must come before the parse, or old errors would fail the check below. Persistent errors stay
    // and still count there.
    errors.ClearNonPersistent();
    parsed = ParseShaderToIntermediate(text, length, rendererKind, errors);
    // On errors parsed may still be set, and it stays with the caller. Errors added later by the
    // conversion do not by themselves make the result null.
    if (!parsed || errors.HasErrors())
        return nullptr;
    IntShader* shader = ConvertParsedShader(*parsed, lookup, errors);
    if (!shader->subShaders.empty())
        return shader;
    // Added as a warning, so HasErrors is not affected by it.
    if (!parsed->fallbackOff)
        errors.Add("No subshaders can run on this graphics card", -1, true);
    delete shader;
    return nullptr;
}

ParserShader* ParseShaderToIntermediate(const char* text, size_t length, int rendererKind, ShaderErrorList& errors)
{
    ParserShader* shader = new ParserShader();
    if (ParseVorselText(text, length, rendererKind, *shader, errors))
        return shader;
    delete shader;
    return nullptr;
}

IntShader* ConvertParsedShader(const ParserShader& parsed, ShaderLookup& lookup, ShaderErrorList& errors)
{
    lookup.BeginConversion();
    IntShader* shader = new IntShader();
    // The empty test comes first so that a shader with neither name nor fallback gets no warning.
    // A self-reference leaves fallbackName unset.
    if (parsed.fallback.empty() || parsed.fallback != parsed.name)
        shader->fallbackName = parsed.fallback;
    else
        errors.Add("can't fallback to the same shader name '" + parsed.name + "'", 0, true);
    shader->customEditorName = parsed.customEditor;
    shader->dependencies = parsed.dependencies;
    FillPropertyDefaults(parsed, *shader->propertyDefaults);

    for (const std::unique_ptr<ParserSubShader>& subShader : parsed.subShaders)
        if (SubShader* converted = ConvertParsedSubShader(*subShader, lookup, errors))
            shader->AddSubShader(converted);
    // Runs after the parsed subshaders are added and before pruning, so the caller's emptiness
    // test covers fallback subshaders too.
    shader->AddFallbackSubShaders(lookup);
    shader->ResolveDependenciesAndPrune(lookup);
    return shader;
}

SubShader* ConvertParsedSubShader(const ParserSubShader& parsed, ShaderLookup& lookup, ShaderErrorList& errors)
{
    SubShader* subShader = new SubShader();
    for (const std::unique_ptr<ParserBasePass>& pass : parsed.passes)
        switch (pass->type)
        {
            case ParserBasePass::kGrabPass:
                subShader->AddPass(ConvertParsedGrabPass(static_cast<const ParserGrabPass&>(*pass)));
                break;
            case ParserBasePass::kNormal:
                subShader->AddPass(ConvertParsedPass(static_cast<const ParserPass&>(*pass), errors, subShader->usedProperties));
                break;
            case ParserBasePass::kUsePass:
            {
                const int appended = AppendUsePass(static_cast<const ParserUsePass&>(*pass).name, *subShader, lookup, errors);
                if (appended == 0)
                {
                    // Also discards the passes converted so far, since a subshader missing one of
                    // its passes is not kept.
                    delete subShader;
                    return nullptr;
                }
                subShader->passCount += appended;
                break;
            }
        }
    subShader->tags.insert(parsed.tags.begin(), parsed.tags.end());
    subShader->lod = parsed.lod;
    return subShader;
}
} // namespace Vorsel
