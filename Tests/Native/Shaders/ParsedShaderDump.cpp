/*
 * Walks a parsed shader from its header through properties, subshaders, passes, texture stages and
 * programs, and writes it out as text. DumpParsedShader owns the stream and hands it down to the
 * pass and subprogram writers, while the small helpers return strings for single values. Expected
 * dumps are compared as text, so spacing, order and number format are all part of the result, and
 * a change to a helper alters each dump that uses it.
 */
#include "Tests/Native/Shaders/ParsedShaderDump.h"

#include <cstdio>
#include <sstream>

namespace
{
using namespace Vorsel;

// Uses %g for short, stable numbers: 1 prints as "1" and 0.25 as "0.25". It keeps six significant
// digits, so values that differ beyond that dump alike.
std::string Float(float value)
{
    char buffer[32];
    snprintf(buffer, sizeof(buffer), "%g", value);
    return buffer;
}

std::string Hex(uint32_t value)
{
    char buffer[16];
    snprintf(buffer, sizeof(buffer), "0x%08x", value);
    return buffer;
}

// A value bound to a property prints as its name in brackets, a constant as a number. The constant
// stored beside a bound name is not shown.
std::string Ref(const ShaderFloatRef& ref)
{
    return ref.name.IsValid() ? std::string("[") + ref.name.GetName() + "]" : Float(ref.val);
}

// A name for the whole vector takes precedence over the components. Otherwise each component is
// written by the float version and may itself be bound, as in "([_A],0,0,1)".
std::string Ref(const ShaderVectorRef& ref)
{
    if (ref.name.IsValid())
        return std::string("[") + ref.name.GetName() + "]";
    return "(" + Ref(ref.x) + "," + Ref(ref.y) + "," + Ref(ref.z) + "," + Ref(ref.w) + ")";
}

std::string Tags(const ParserTagMap& tags)
{
    std::string text = "{";
    // The opening brace already makes the text one character long, so a size above 1 means that a
    // tag has been written and a space is due. Tags come in the map's own order.
    for (const auto& tag : tags)
        text += std::string(text.size() > 1 ? " " : "") + ShaderTagId::GetName(tag.first) + "=" + ShaderTagId::GetName(tag.second);
    return text + "}";
}

// The table is indexed by target and holds the source, with -1 for an unbound target: source 1
// feeding target 3 prints " 1>3". Both masks are written even without pairs, so a mask that
// disagrees with the table shows in the dump.
std::string Channels(const ParserChannelBindings& channels)
{
    std::string text;
    for (int target = 0; target < ParserChannelBindings::kTargetCount; ++target)
        if (channels.source[target] != -1)
            text += " " + std::to_string(channels.source[target]) + ">" + std::to_string(target);
    return text + " targets=" + Hex(channels.targetMask) + " sources=" + Hex(channels.sourceMask);
}

// Compares the formatted texts, not the values, so a difference that formatting hides counts as
// none: 0.5000001 and 0.5 both print as "0.5" and the field is left out.
void Field(std::ostringstream& out, const char* name, const std::string& value, const std::string& root)
{
    if (value != root)
        out << " " << name << "=" << value;
}

// Each field that is written brings its own leading space, so the result can follow the word
// "pass" directly and is empty for a state equal to the defaults.
std::string State(const ParserState& s)
{
    // A default-constructed state supplies the root values. Changing a default in ParserState
    // therefore changes which fields appear in existing dumps.
    const ParserState d;
    std::ostringstream out;
    Field(out, "name", s.name, d.name);
    Field(out, "ztest", std::to_string(s.depthCompare), std::to_string(d.depthCompare));
    // The comparison and its reference make one field, so a change to either prints both.
    Field(out, "alphatest", std::to_string(s.alphaTestCompare) + " " + Ref(s.alphaTestRef),
        std::to_string(d.alphaTestCompare) + " " + Ref(d.alphaTestRef));
    Field(out, "shininess", Ref(s.shininess), Ref(d.shininess));
    Field(out, "cull", std::to_string(s.cullMode), std::to_string(d.cullMode));
    Field(out, "zwrite", std::to_string(s.depthWrite), std::to_string(d.depthWrite));
    Field(out, "lighting", std::to_string(s.lighting), std::to_string(d.lighting));
    Field(out, "alphatomask", std::to_string(s.alphaToMask), std::to_string(d.alphaToMask));
    // The colour and alpha factors are joined into one text, so changing one of the four prints
    // the full set.
    auto blend = [](const ParserState& x) {
        return std::to_string(x.srcBlend) + "," + std::to_string(x.dstBlend) + "," + std::to_string(x.srcBlendAlpha) + "," +
            std::to_string(x.dstBlendAlpha);
    };
    Field(out, "blend", blend(s), blend(d));
    // Measured against the literal "0,0" and not against the default state, so a nonzero operation
    // is written whatever ParserState starts with.
    Field(out, "blendop", std::to_string(s.blendOp) + "," + std::to_string(s.blendOpAlpha), "0,0");
    Field(out, "colormask", std::to_string(s.colorWriteMask), std::to_string(d.colorWriteMask));
    Field(out, "color", Ref(s.color), Ref(d.color));
    Field(out, "diffuse", Ref(s.matDiffuse), Ref(d.matDiffuse));
    Field(out, "ambient", Ref(s.matAmbient), Ref(d.matAmbient));
    Field(out, "specular", Ref(s.matSpecular), Ref(d.matSpecular));
    Field(out, "emission", Ref(s.matEmission), Ref(d.matEmission));
    Field(out, "separatespecular", std::to_string(s.separateSpecular), std::to_string(d.separateSpecular));
    Field(out, "fogstart", Ref(s.fogStart), Ref(d.fogStart));
    Field(out, "fogend", Ref(s.fogEnd), Ref(d.fogEnd));
    Field(out, "fogdensity", Ref(s.fogDensity), Ref(d.fogDensity));
    Field(out, "fogcolor", Ref(s.fogColor), Ref(d.fogColor));
    Field(out, "fogmode", std::to_string(s.fogMode), std::to_string(d.fogMode));
    // Also compared with a literal. Float writes zero as "0", which is what lets an unset offset
    // match; a negative zero would print as "-0" and appear.
    Field(out, "offset", Float(s.offsetFactor) + "," + Float(s.offsetUnits), "0,0");
    Field(out, "colormaterial", std::to_string(s.colorMaterial), std::to_string(d.colorMaterial));
    Field(out, "channels", Channels(s.channels), Channels(d.channels));
    Field(out, "tags", Tags(s.tags), Tags(d.tags));
    Field(out, "lod", std::to_string(s.lod), std::to_string(d.lod));
    return out.str();
}

// An unset name becomes "-", so a stage line keeps a word in that place.
std::string PropertyName(FastPropertyName name)
{
    return name.IsValid() ? name.GetName() : "-";
}

// Puts the program text and its parameters in one record, leaving out the parts that are empty.
// Parameters read name@index, with x and the count for vectors and matrices: a single vector at
// index 4 ends in "@4x1". The text is written as it stands, so line breaks inside it carry over
// into the dump.
void DumpSubProgram(std::ostringstream& out, const ParserSubProgram& sub)
{
    out << "      subprogram \"" << sub.text << "\"";
    if (sub.keywordMask)
    {
        char mask[24];
        // The cast makes the argument fit %llx whichever 64-bit type the mask has. The prefix, 16
        // digits and the terminator take 19 of the 24 characters.
        snprintf(mask, sizeof(mask), "0x%016llx", static_cast<unsigned long long>(sub.keywordMask));
        out << " keywords=" << mask;
    }
    // Channels begins with a space, so none is written after "bind".
    if (sub.channels.targetMask)
        out << " bind" << Channels(sub.channels);
    for (const auto& p : sub.vectorParams)
        out << " vector " << p.name << "@" << p.index << "x" << p.count;
    for (const auto& p : sub.matrixParams)
        out << " matrix " << p.name << "@" << p.index << "x" << p.count;
    for (const auto& p : sub.textureParams)
        out << " texture " << p.name << "@" << p.index << " dim " << p.dimension << " unit " << p.samplerUnit;
    for (const auto& p : sub.bufferParams)
        out << " buffer " << p.name << "@" << p.index;
    // A buffer's own vectors and matrices stay inside its braces, which keeps them apart from the
    // loose parameters listed earlier on the line.
    for (const auto& b : sub.constantBuffers)
    {
        out << " cbuffer " << b.name << " size " << b.size << " {";
        for (const auto& p : b.vectorParams)
            out << " vector " << p.name << "@" << p.index << "x" << p.count;
        for (const auto& p : b.matrixParams)
            out << " matrix " << p.name << "@" << p.index << "x" << p.count;
        out << " }";
    }
    for (const auto& b : sub.constantBufferBindings)
        out << " bindcb " << b.name << "@" << b.index;
    out << "\n";
}

// The type field decides the static_cast, with no runtime check, so it must agree with the
// object's real class. Whatever is neither a use pass nor a grab pass is treated as an ordinary
// pass; a new kind needs its own branch before that cast.
void DumpPass(std::ostringstream& out, const ParserBasePass& base)
{
    if (base.type == ParserBasePass::kUsePass)
    {
        out << "  usepass \"" << static_cast<const ParserUsePass&>(base).name << "\"\n";
        return;
    }
    if (base.type == ParserBasePass::kGrabPass)
    {
        const ParserGrabPass& grab = static_cast<const ParserGrabPass&>(base);
        out << "  grabpass name=\"" << grab.name << "\" texture=\"" << grab.textureName << "\" tags=" << Tags(grab.tags) << "\n";
        return;
    }
    const ParserPass& pass = static_cast<const ParserPass&>(base);
    out << "  pass" << State(pass.state) << "\n";
    for (const ParserTextureStage& stage : pass.stages)
    {
        out << "    stage " << PropertyName(stage.textureProperty) << " color=" << Hex(stage.colorCombiner)
            << " alpha=" << Hex(stage.alphaCombiner);
        if (stage.matrixProperty.IsValid())
            out << " matrix=" << stage.matrixProperty.GetName();
        if (stage.hasConstantColor)
            out << " constant=" << Ref(stage.constantColor);
        out << "\n";
    }
    // Slots are printed by number and empty ones skipped, so the numbers may have gaps but still
    // tell which slot a program sits in.
    for (int slot = 0; slot < ParserPass::kProgramSlots; ++slot)
        if (pass.programs[slot])
        {
            out << "    program " << slot << "\n";
            for (const auto& sub : pass.programs[slot]->subPrograms)
                DumpSubProgram(out, *sub);
        }
}
} // namespace

// Optional header parts appear only when set. A named fallback and a fallback switched off are
// separate fields, so a shader that declares neither can be told from one that turns it off.
std::string DumpParsedShader(const ParserShader& shader)
{
    std::ostringstream out;
    out << "shader \"" << shader.name << "\"";
    if (!shader.fallback.empty())
        out << " fallback=\"" << shader.fallback << "\"";
    if (shader.fallbackOff)
        out << " fallback=off";
    if (!shader.customEditor.empty())
        out << " editor=\"" << shader.customEditor << "\"";
    out << "\n";
    for (const auto& dependency : shader.dependencies)
        out << "dependency " << dependency.first << "=" << dependency.second << "\n";
    // The default is written as four numbers for every property type, while the texture name,
    // dimension, texgen mode and matrix follow for textures alone.
    for (const ParserProperty& p : shader.properties)
    {
        out << "property " << p.name << " \"" << p.description << "\" type=" << p.type << " flags=" << p.flags << " default=("
            << Float(p.defaultValue[0]) << "," << Float(p.defaultValue[1]) << "," << Float(p.defaultValue[2]) << ","
            << Float(p.defaultValue[3]) << ")";
        if (p.type == ParserProperty::kTexture)
            out << " texture=\"" << p.defaultTextureName << "\" dim=" << p.textureDimension << " texgen=" << p.texGenMode
                << " matrix=\"" << p.textureMatrixProperty << "\"";
        out << "\n";
    }
    for (const auto& subShader : shader.subShaders)
    {
        out << "subshader lod=" << subShader->lod << " tags=" << Tags(subShader->tags) << "\n";
        for (const auto& pass : subShader->passes)
            DumpPass(out, *pass);
    }
    return out.str();
}
