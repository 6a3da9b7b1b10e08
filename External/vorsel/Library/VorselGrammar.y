%{
// The Vorsel grammar. Actions build the parsed form as constructs are reduced; render-state
// commands act on the top of a stack of states, so each Category, SubShader, Pass and Material or
// Fog block works on a copy of the state around it and nothing leaks outwards.
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "External/vorsel/Library/ParsedShader.h"
#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/VorselParseContext.h"
#include "External/vorsel/Library/VorselParser.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Utilities/StringUtilities.h"

// The parser's stack starts with room for 200 entries and doubles up to 10,000.
#define YYINITDEPTH 200
#define YYMAXDEPTH 10000
%}

%code requires {
struct VorselFloat
{
    float val;
    int property; // -1: the literal
};
struct VorselVector
{
    VorselFloat c[4];
    int property; // a vector property supplying the whole vector, or -1
};
struct VorselValue
{
    char* text;
    float number;
    int integer;
    VorselFloat floatRef;
    VorselVector vectorRef;
};
#define YYSTYPE_IS_TRIVIAL 1
}

%code {
namespace
{
using namespace Vorsel;

struct ParseContext
{
    ParserShader* shader = nullptr;
    ShaderErrorList* errors = nullptr;
    int rendererKind = 0;
    std::vector<std::unique_ptr<ParserState>> states;
    std::unique_ptr<ParserProgram> pending[ParserPass::kProgramSlots];
    bool skip = false;

    // Constructs being built (none of these nests in itself).
    std::vector<ParserProperty> properties;
    ParserProperty property;
    int attributeFlags = 0;
    ParserTextureOptions textureOptions;
    ParserTagMap tagBlock;
    ParserChannelBindings bindBlock;
    std::vector<std::unique_ptr<ParserBasePass>> passes;
    std::vector<ParserTextureStage> stages;
    ParserTextureStage stage;
    std::unique_ptr<ParserGrabPass> grab;
    std::unique_ptr<ParserProgram> program;
    std::string programType;
    std::unique_ptr<ParserSubProgram> subProgram;
};

ParseContext* g_Context = nullptr;
std::string g_LastShaderName;

// A number of the source as an integer: truncated, and clamped to the int range.
int Truncate(float value)
{
    if (!(value == value))
        return 0;
    if (value >= 2147483520.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return int(value);
}

ParserState& Top()
{
    return *g_Context->states.back();
}

void Push()
{
    g_Context->states.push_back(std::unique_ptr<ParserState>(new ParserState(Top())));
}

void Pop()
{
    g_Context->states.pop_back();
}

// The token text as a string; its copy goes back to the parse's text pool.
std::string Take(char* text)
{
    std::string result(text);
    VorselFreeText(text);
    return result;
}

std::string TakeUpper(char* text)
{
    std::string result = Take(text);
    for (char& c : result)
        c = AsciiToUpper(c);
    return result;
}

FastPropertyName TakeProperty(char* text)
{
    return FastPropertyName(Take(text).c_str());
}

void AddError(const std::string& message)
{
    g_Context->errors->Add(message, VorselLine());
}

ShaderFloatRef ToFloatRef(const VorselFloat& f)
{
    ShaderFloatRef ref(f.val);
    ref.name = FastPropertyName(f.property);
    return ref;
}

ShaderVectorRef ToVectorRef(const VorselVector& v)
{
    ShaderVectorRef ref;
    ref.x = ToFloatRef(v.c[0]);
    ref.y = ToFloatRef(v.c[1]);
    ref.z = ToFloatRef(v.c[2]);
    ref.w = ToFloatRef(v.c[3]);
    ref.name = FastPropertyName(v.property);
    return ref;
}

VorselFloat Literal(float value)
{
    VorselFloat f = {value, -1};
    return f;
}

VorselVector Vector4(VorselFloat x, VorselFloat y, VorselFloat z, VorselFloat w)
{
    VorselVector v = {{x, y, z, w}, -1};
    return v;
}

// Later tags of the same name in one block replace earlier ones; applying a block keeps the
// values the target already has.
void ApplyTags(ParserTagMap& target)
{
    for (const auto& tag : g_Context->tagBlock)
        target.insert(tag);
}

int CombineWord(int scale, int first, int operation, int last)
{
    return int(uint32_t(scale) << 24 | uint32_t(first) << 16 | uint32_t(operation) << 8 | uint32_t(last));
}

// Whether a sub-program naming the renderers in list is kept for the device's renderer kind.
bool KeepsSubProgram(const std::string& list)
{
    const char* pattern = nullptr;
    switch (g_Context->rendererKind)
    {
        case 0: pattern = "opengl"; break;
        case 1: pattern = "d3d9"; break;
        case 2: pattern = "d3d11"; break;
        case 3: pattern = "ps3"; break;
        case 5: return false;
        case 6: pattern = "xbox360"; break;
        case 8: pattern = "gles "; break;
        case 9: pattern = "flash"; break;
        case 10: pattern = "glesdesktop "; break;
        default: return true;
    }
    return list.find(pattern) != std::string::npos;
}

int ProgramSlot(const std::string& type)
{
    static const char* const kTypes[] = {"vp", "fp", "gp", "hp", "dp"};
    for (int slot = 0; slot < 5; ++slot)
        if (type == kTypes[slot])
            return slot + 1;
    return 0;
}

void EndProgram()
{
    ParseContext& context = *g_Context;
    const int slot = ProgramSlot(context.programType);
    if (slot == 0)
    {
        AddError("Shader program had errors");
        context.program.reset();
        return;
    }
    if (context.pending[slot])
        AddError("Shader program of type '" + context.programType + "' already exists");
    context.pending[slot] = std::move(context.program);
}

// Vector and matrix parameters go into the most recent constant buffer when there is one.
std::vector<ParserSubProgram::Parameter>* ParameterList(bool matrix)
{
    ParserSubProgram& sub = *g_Context->subProgram;
    if (!sub.constantBuffers.empty())
        return matrix ? &sub.constantBuffers.back().matrixParams : &sub.constantBuffers.back().vectorParams;
    return matrix ? &sub.matrixParams : &sub.vectorParams;
}

void AddParameter(bool matrix, float index, char* name, int count)
{
    std::string text = Take(name);
    if (g_Context->skip)
        return;
    ParserSubProgram::Parameter parameter;
    parameter.name = text;
    parameter.index = Truncate(index);
    parameter.count = count;
    ParameterList(matrix)->push_back(parameter);
}

void AddTextureParameter(int index, char* name, int dimension, int samplerUnit)
{
    std::string text = Take(name);
    if (g_Context->skip)
        return;
    ParserSubProgram::TextureParameter parameter;
    parameter.name = text;
    parameter.index = index;
    parameter.dimension = dimension;
    parameter.samplerUnit = samplerUnit;
    g_Context->subProgram->textureParams.push_back(parameter);
}

void AddNamedIndex(std::vector<ParserSubProgram::NamedIndex> ParserSubProgram::*list, char* name, float index)
{
    std::string text = Take(name);
    if (g_Context->skip)
        return;
    ParserSubProgram::NamedIndex entry;
    entry.name = text;
    entry.index = Truncate(index);
    (g_Context->subProgram.get()->*list).push_back(entry);
}

void BeginSubProgram(bool keep)
{
    g_Context->skip = !keep;
    if (keep)
        g_Context->subProgram.reset(new ParserSubProgram());
}

void EndSubProgram()
{
    if (!g_Context->skip)
        g_Context->program->subPrograms.push_back(std::move(g_Context->subProgram));
    g_Context->skip = false;
}

void EndProperty(int type, const float* values)
{
    ParserProperty& property = g_Context->property;
    property.type = type;
    for (int i = 0; i < 4; ++i)
        property.defaultValue[i] = values ? values[i] : 0.0f;
    g_Context->properties.push_back(property);
}

void vorselerror(const char* message)
{
    VorselReportParseError(message);
}
} // namespace

int vorsellex();
}

%define api.prefix {vorsel}
%define api.value.type {struct VorselValue}

%token T_SHADER T_PROPERTIES T_SUBSHADER T_CATEGORY T_FALLBACK T_DEPENDENCY T_CUSTOMEDITOR
%token T_PASS T_GRABPASS T_USEPASS T_TAGS T_LOD T_NAME
%token T_RANGE T_FLOAT T_VECTOR T_MATRIX T_COLOR
%token T_ZWRITE T_ZTEST T_ALPHATEST T_CULL T_BLEND T_BLENDOP T_COLORMASK T_ALPHATOMASK T_OFFSET
%token T_LIGHTING T_SEPARATESPECULAR T_MATERIAL T_AMBIENT T_DIFFUSE T_SPECULAR T_EMISSION
%token T_SHININESS T_COLORMATERIAL T_FOG T_BINDCHANNELS T_BIND T_SETTEXTURE
%token T_PROGRAM T_SUBPROGRAM T_KEYWORDS T_CONSTBUFFER T_BINDCB T_SETBUFFER
%token T_ON T_OFF
%token T_CONSTANTCOLOR T_COMBINE T_ONE T_QUAD T_DOUBLE T_LERP T_DOT3 T_DOT3RGBA T_LIGHTMAPMODE T_TEXGEN
%token T_MODE T_DENSITY
/* The valued token kinds: T_BLENDFACTOR is BlendFactor, T_BLENDOPERATION BlendOperation,
   T_COLORWRITEMASK ColorWriteMask, T_VERTEXCHANNEL VertexChannel, T_COMBINESOURCE CombineSource and
   T_PROPREF PropertyReference (the others alike). */
%token <integer> T_CULLFACE T_BLENDFACTOR T_BLENDOPERATION T_COMPAREFUNCTION T_COLORWRITEMASK
%token <integer> T_FOGMODE T_TEXGENMODE T_TEXTUREDIMENSION T_VERTEXCHANNEL T_COMBINESOURCE
%token <integer> T_COLORMATERIALMODE
%token <text> T_IDENTIFIER T_STRING T_PROPREF
%token <number> T_NUMBER

%type <integer> switch src scale combine_expr
%type <floatRef> float_value
%type <vectorRef> color_value vector_literal

%%

shader
    : T_SHADER T_STRING
        {
            g_Context->shader->name = Take($2);
            g_LastShaderName = g_Context->shader->name;
        }
      '{' opt_properties shader_items '}'
    ;

opt_properties
    : %empty
    | T_PROPERTIES '{' property_list '}'
        { g_Context->shader->properties = std::move(g_Context->properties); }
    ;

property_list
    : %empty
    | property_list property
    ;

property
    : attributes T_IDENTIFIER '(' T_STRING ','
        {
            ParserProperty& property = g_Context->property;
            property = ParserProperty();
            property.name = Take($2);
            property.description = Take($4);
            property.flags = g_Context->attributeFlags;
        }
      property_type
    ;

attributes
    : %empty { g_Context->attributeFlags = 0; }
    | attributes T_PROPREF
        {
            if (CompareIgnoringCase(Take($2).c_str(), "HideInInspector") == 0)
                g_Context->attributeFlags |= ParserProperty::kHideInInspector;
        }
    ;

property_type
    : T_COLOR ')' '=' vector_literal
        {
            const float values[4] = {$4.c[0].val, $4.c[1].val, $4.c[2].val, $4.c[3].val};
            EndProperty(ParserProperty::kColor, values);
        }
    | T_VECTOR ')' '=' vector_literal
        {
            const float values[4] = {$4.c[0].val, $4.c[1].val, $4.c[2].val, $4.c[3].val};
            EndProperty(ParserProperty::kVector, values);
        }
    | T_FLOAT ')' '=' vector_literal
        {
            const float values[4] = {$4.c[0].val, $4.c[1].val, $4.c[2].val, $4.c[3].val};
            EndProperty(ParserProperty::kVector, values);
        }
    | T_FLOAT ')' '=' T_NUMBER
        {
            const float values[4] = {$4, 0.0f, 0.0f, 0.0f};
            EndProperty(ParserProperty::kFloat, values);
        }
    | T_RANGE '(' T_NUMBER ',' T_NUMBER ')' ')' '=' T_NUMBER
        {
            const float values[4] = {$9, $3, $5, 0.0f};
            EndProperty(ParserProperty::kRange, values);
        }
    | T_TEXTUREDIMENSION ')' '=' T_STRING
        {
            g_Context->textureOptions = ParserTextureOptions();
            g_Context->textureOptions.dimension = $1;
            g_Context->textureOptions.defaultTextureName = Take($4);
        }
      opt_texture_options
        {
            ParserProperty& property = g_Context->property;
            const ParserTextureOptions& options = g_Context->textureOptions;
            property.textureDimension = options.dimension;
            property.defaultTextureName = options.defaultTextureName;
            property.textureMatrixProperty = options.matrixProperty;
            property.texGenMode = options.texGenMode;
            EndProperty(ParserProperty::kTexture, nullptr);
        }
    ;

opt_texture_options
    : %empty
    | '{' texture_options '}'
    ;

texture_options
    : %empty
    | texture_options texture_option
    ;

texture_option
    : T_TEXGEN T_TEXGENMODE { g_Context->textureOptions.texGenMode = $2; }
    | T_MATRIX T_PROPREF { g_Context->textureOptions.matrixProperty = Take($2); }
    | T_TEXTUREDIMENSION
    | T_LIGHTMAPMODE
    ;

vector_literal
    : '(' T_NUMBER ',' T_NUMBER ',' T_NUMBER ',' T_NUMBER ')'
        { $$ = Vector4(Literal($2), Literal($4), Literal($6), Literal($8)); }
    | '(' T_NUMBER ',' T_NUMBER ',' T_NUMBER ')'
        { $$ = Vector4(Literal($2), Literal($4), Literal($6), Literal(1.0f)); }
    ;

shader_items
    : %empty
    | shader_items shader_item
    ;

shader_item
    : category
    | subshader
    | T_FALLBACK T_STRING { g_Context->shader->fallback = Take($2); }
    | T_FALLBACK T_STRING ',' T_NUMBER { g_Context->shader->fallback = Take($2); }
    | T_FALLBACK T_OFF { g_Context->shader->fallbackOff = true; }
    | T_DEPENDENCY T_STRING '=' T_STRING
        {
            std::string name = Take($2);
            g_Context->shader->dependencies.push_back(std::make_pair(name, Take($4)));
        }
    | T_CUSTOMEDITOR T_STRING { g_Context->shader->customEditor = Take($2); }
    ;

category
    : T_CATEGORY '{' { Push(); } state_commands shader_items '}' { Pop(); }
    ;

subshader
    : T_SUBSHADER '{'
        {
            Push();
            g_Context->passes.clear();
        }
      pass_groups '}'
        {
            std::unique_ptr<ParserSubShader> subShader(new ParserSubShader());
            subShader->passes = std::move(g_Context->passes);
            subShader->tags = Top().tags;
            subShader->lod = Top().lod;
            g_Context->shader->subShaders.push_back(std::move(subShader));
            Pop();
        }
    ;

pass_groups
    : pass_group
    | pass_groups pass_group
    ;

pass_group
    : state_commands pass
    ;

pass
    : T_PASS '{'
        {
            Push();
            for (auto& program : g_Context->pending)
                program.reset();
            g_Context->stages.clear();
        }
      state_commands texture_stages '}'
        {
            ParseContext& context = *g_Context;
            std::unique_ptr<ParserPass> pass(new ParserPass(Top()));
            pass->stages = std::move(context.stages);
            for (int slot = 0; slot < ParserPass::kProgramSlots; ++slot)
                pass->programs[slot] = std::move(context.pending[slot]);
            context.passes.push_back(std::move(pass));
            Pop();
        }
    | T_GRABPASS '{' { g_Context->grab.reset(new ParserGrabPass()); } grab_items '}'
        { g_Context->passes.push_back(std::move(g_Context->grab)); }
    | T_USEPASS T_STRING
        { g_Context->passes.push_back(std::unique_ptr<ParserBasePass>(new ParserUsePass(Take($2)))); }
    ;

grab_items
    : %empty
    | grab_items grab_item
    ;

grab_item
    : tags_block { ApplyTags(g_Context->grab->tags); }
    | T_NAME T_STRING { g_Context->grab->name = TakeUpper($2); }
    | T_STRING { g_Context->grab->textureName = Take($1); }
    ;

tags_block
    : T_TAGS '{' { g_Context->tagBlock.clear(); } tag_list '}'
    ;

tag_list
    : %empty
    | tag_list tag
    ;

tag
    : T_IDENTIFIER '=' T_IDENTIFIER
        {
            const int name = ShaderTagId(Take($1).c_str()).id;
            g_Context->tagBlock[name] = ShaderTagId(Take($3).c_str()).id;
        }
    | T_STRING '=' T_STRING
        {
            const int name = ShaderTagId(Take($1).c_str()).id;
            g_Context->tagBlock[name] = ShaderTagId(Take($3).c_str()).id;
        }
    ;

state_commands
    : %empty
    | state_commands state_command
    ;

state_command
    : T_LOD T_NUMBER { Top().lod = Truncate($2); }
    | T_NAME T_STRING { Top().name = TakeUpper($2); }
    | tags_block { ApplyTags(Top().tags); }
    | T_BINDCHANNELS '{' { g_Context->bindBlock = ParserChannelBindings(); } bind_list '}'
        { MergeChannelBindings(Top().channels, g_Context->bindBlock); }
    | T_MATERIAL '{' { Push(); } material_items '}'
        {
            const ParserState block = Top();
            Pop();
            ParserState& state = Top();
            state.matDiffuse = block.matDiffuse;
            state.matAmbient = block.matAmbient;
            state.matSpecular = block.matSpecular;
            state.matEmission = block.matEmission;
            state.shininess = block.shininess;
        }
    | T_FOG '{' { Push(); } fog_items '}'
        {
            const ParserState block = Top();
            Pop();
            ParserState& state = Top();
            state.fogStart = block.fogStart;
            state.fogEnd = block.fogEnd;
            state.fogDensity = block.fogDensity;
            state.fogColor = block.fogColor;
            state.fogMode = block.fogMode;
        }
    | T_COLOR color_value { Top().color = ToVectorRef($2); }
    | T_LIGHTING switch { Top().lighting = $2; }
    | T_ALPHATOMASK switch { Top().alphaToMask = $2; }
    | T_ZTEST T_COMPAREFUNCTION { Top().depthCompare = $2; }
    | T_ZTEST T_OFF { Top().depthCompare = 0; }
    | T_ZWRITE switch { Top().depthWrite = $2; }
    | T_COLORMATERIAL T_COLORMATERIALMODE { Top().colorMaterial = $2; }
    | T_COLORMASK T_COLORWRITEMASK { Top().colorWriteMask = $2; }
    | T_ALPHATEST T_COMPAREFUNCTION float_value
        {
            Top().alphaTestCompare = $2;
            Top().alphaTestRef = ToFloatRef($3);
        }
    | T_ALPHATEST T_OFF { Top().alphaTestCompare = 0; }
    | T_CULL T_CULLFACE { Top().cullMode = $2; }
    | T_CULL T_OFF { Top().cullMode = 0; }
    | T_BLEND T_BLENDFACTOR T_BLENDFACTOR ',' T_BLENDFACTOR T_BLENDFACTOR
        {
            ParserState& state = Top();
            state.srcBlend = $2;
            state.dstBlend = $3;
            state.srcBlendAlpha = $5;
            state.dstBlendAlpha = $6;
        }
    | T_BLEND T_BLENDFACTOR T_BLENDFACTOR
        {
            ParserState& state = Top();
            state.srcBlend = state.srcBlendAlpha = $2;
            state.dstBlend = state.dstBlendAlpha = $3;
        }
    | T_BLEND T_OFF
        {
            ParserState& state = Top();
            state.srcBlend = state.srcBlendAlpha = 1;
            state.dstBlend = state.dstBlendAlpha = 0;
        }
    | T_BLENDOP T_BLENDOPERATION ',' T_BLENDOPERATION
        {
            Top().blendOp = $2;
            Top().blendOpAlpha = $4;
        }
    | T_BLENDOP T_BLENDOPERATION { Top().blendOp = Top().blendOpAlpha = $2; }
    | T_SEPARATESPECULAR switch { Top().separateSpecular = $2; }
    | T_OFFSET T_NUMBER ',' T_NUMBER
        {
            Top().offsetFactor = $2;
            Top().offsetUnits = $4;
        }
    | program
    ;

bind_list
    : bind
    | bind_list bind
    ;

bind
    : T_BIND T_STRING ',' T_VERTEXCHANNEL
        {
            const int source = VertexComponentFromName(TakeUpper($2).c_str());
            BindChannel(g_Context->bindBlock, source, $4, true, g_Context->errors);
        }
    ;

material_items
    : %empty
    | material_items material_item
    ;

material_item
    : T_AMBIENT color_value { Top().matAmbient = ToVectorRef($2); }
    | T_DIFFUSE color_value { Top().matDiffuse = ToVectorRef($2); }
    | T_SPECULAR color_value { Top().matSpecular = ToVectorRef($2); }
    | T_EMISSION color_value { Top().matEmission = ToVectorRef($2); }
    | T_SHININESS float_value { Top().shininess = ToFloatRef($2); }
    ;

fog_items
    : %empty
    | fog_items fog_item
    ;

fog_item
    : T_COLOR color_value { Top().fogColor = ToVectorRef($2); }
    | T_MODE T_FOGMODE { Top().fogMode = $2; }
    | T_DENSITY float_value { Top().fogDensity = ToFloatRef($2); }
    | T_RANGE float_value ',' float_value
        {
            Top().fogStart = ToFloatRef($2);
            Top().fogEnd = ToFloatRef($4);
        }
    ;

switch
    : T_ON { $$ = 1; }
    | T_OFF { $$ = 0; }
    ;

float_value
    : T_NUMBER { $$ = Literal($1); }
    | T_PROPREF
        {
            $$.val = 0.0f;
            $$.property = TakeProperty($1).index;
        }
    ;

color_value
    : '(' float_value ',' float_value ',' float_value ',' float_value ')' { $$ = Vector4($2, $4, $6, $8); }
    | '(' float_value ',' float_value ',' float_value ')' { $$ = Vector4($2, $4, $6, Literal(1.0f)); }
    | T_PROPREF
        {
            $$ = Vector4(Literal(0.0f), Literal(0.0f), Literal(0.0f), Literal(0.0f));
            $$.property = TakeProperty($1).index;
        }
    ;

texture_stages
    : %empty
    | texture_stages texture_stage
    ;

texture_stage
    : T_SETTEXTURE T_PROPREF { g_Context->stage = ParserTextureStage(); } opt_stage_block
        {
            g_Context->stage.textureProperty = TakeProperty($2);
            g_Context->stages.push_back(g_Context->stage);
        }
    ;

opt_stage_block
    : %empty
    | '{' stage_commands '}'
    ;

stage_commands
    : %empty
    | stage_commands stage_command
    ;

stage_command
    : T_CONSTANTCOLOR color_value
        {
            g_Context->stage.constantColor = ToVectorRef($2);
            g_Context->stage.hasConstantColor = true;
        }
    | T_COMBINE combine_expr { g_Context->stage.colorCombiner = g_Context->stage.alphaCombiner = uint32_t($2); }
    | T_COMBINE combine_expr ',' combine_expr
        {
            g_Context->stage.colorCombiner = uint32_t($2);
            g_Context->stage.alphaCombiner = uint32_t($4) | 0x00040004u; // alpha of the last and first source
        }
    | T_MATRIX T_PROPREF { g_Context->stage.matrixProperty = TakeProperty($2); }
    ;

combine_expr
    : src scale { $$ = CombineWord($2, $1, 0, 0); }
    | src '*' src scale { $$ = CombineWord($4, $1, 1, $3); }
    | src '+' src scale { $$ = CombineWord($4, $1, 2, $3); }
    | src '+' '-' src scale { $$ = CombineWord($5, $1, 3, $4); }
    | src '-' src scale { $$ = CombineWord($4, $1, 4, $3); }
    | src T_DOT3 src scale { $$ = CombineWord($4, $1, 6, $3); }
    | src T_DOT3RGBA src scale { $$ = CombineWord($4, $1, 7, $3); }
    | src T_LERP '(' T_COMBINESOURCE ')' src scale { $$ = CombineWord($7, $1, 0x80 + $4, $6); }
    | src '*' src '+' src scale { $$ = CombineWord($6, $1, 0xA0 + $3, $5); }
    | src '*' src '+' '-' src scale { $$ = CombineWord($7, $1, 0xC0 + $3, $6); }
    | src '*' src '-' src scale { $$ = CombineWord($6, $1, 0xE0 + $3, $5); }
    ;

src
    : T_COMBINESOURCE { $$ = $1; }
    | T_ONE '-' T_COMBINESOURCE { $$ = $3 + 8; }
    ;

scale
    : %empty { $$ = 1; }
    | T_DOUBLE { $$ = 2; }
    | T_QUAD { $$ = 4; }
    ;

program
    : T_PROGRAM T_STRING '{'
        {
            g_Context->programType = Take($2);
            g_Context->program.reset(new ParserProgram());
        }
      subprograms '}' { EndProgram(); }
    ;

subprograms
    : %empty
    | subprograms subprogram
    ;

subprogram
    : T_SUBPROGRAM T_STRING '{' { BeginSubProgram(KeepsSubProgram(Take($2))); } subprogram_items '}' { EndSubProgram(); }
    | T_SUBPROGRAM '{' { BeginSubProgram(true); } subprogram_items '}' { EndSubProgram(); }
    ;

subprogram_items
    : %empty
    | subprogram_items subprogram_item
    ;

subprogram_item
    : T_STRING
        {
            std::string text = Take($1);
            if (!g_Context->skip)
                g_Context->subProgram->text = text;
        }
    | T_BIND T_STRING T_VERTEXCHANNEL
        {
            const int source = VertexComponentFromName(TakeUpper($2).c_str());
            if (!g_Context->skip)
                BindChannel(g_Context->subProgram->channels, source, $3, false, nullptr);
        }
    | T_FLOAT T_NUMBER T_PROPREF { AddParameter(false, $2, $3, 1); }
    | T_VECTOR T_NUMBER T_PROPREF { AddParameter(false, $2, $3, 4); }
    | T_VECTOR T_NUMBER T_PROPREF T_NUMBER { AddParameter(false, $2, $3, Truncate($4)); }
    | T_MATRIX T_NUMBER T_PROPREF { AddParameter(true, $2, $3, 4); }
    | T_MATRIX T_NUMBER T_PROPREF T_NUMBER { AddParameter(true, $2, $3, Truncate($4)); }
    | T_SETTEXTURE T_NUMBER T_PROPREF T_TEXTUREDIMENSION { AddTextureParameter(Truncate($2), $3, $4, Truncate($2)); }
    | T_SETTEXTURE T_NUMBER T_PROPREF T_TEXTUREDIMENSION T_NUMBER { AddTextureParameter(Truncate($2), $3, $4, Truncate($5)); }
    | T_SETTEXTURE T_PROPREF T_TEXTUREDIMENSION
        {
            const int count = g_Context->skip ? 0 : int(g_Context->subProgram->textureParams.size());
            AddTextureParameter(count, $2, $3, count);
        }
    | T_KEYWORDS '{' { if (!g_Context->skip) g_Context->subProgram->keywordMask = 0; } keyword_list '}'
    | T_CONSTBUFFER T_STRING T_NUMBER
        {
            std::string name = Take($2);
            if (!g_Context->skip)
            {
                ParserSubProgram::ConstantBuffer buffer;
                buffer.name = name;
                buffer.size = Truncate($3);
                g_Context->subProgram->constantBuffers.push_back(buffer);
            }
        }
    | T_BINDCB T_STRING T_NUMBER { AddNamedIndex(&ParserSubProgram::constantBufferBindings, $2, $3); }
    | T_SETBUFFER T_NUMBER T_PROPREF { AddNamedIndex(&ParserSubProgram::bufferParams, $3, $2); }
    ;

keyword_list
    : %empty
    | keyword_list T_STRING
        {
            std::string name = Take($2);
            if (!g_Context->skip)
            {
                const int index = ShaderKeywords::LookupOrAdd(name.c_str());
                if (index >= 0 && index < 64)
                    g_Context->subProgram->keywordMask |= uint64_t(1) << index;
            }
        }
    ;

%%

int vorsellex()
{
    return VorselScanNextChecked();
}

namespace Vorsel
{
bool ParseVorselText(const char* text, size_t length, int rendererKind, ParserShader& shader, ShaderErrorList& errors)
{
    VorselScanScope scan(text, length, errors);
    if (!scan.Active())
        return false;
    ParseContext context;
    context.shader = &shader;
    context.errors = &errors;
    context.rendererKind = rendererKind;
    context.states.push_back(std::unique_ptr<ParserState>(new ParserState()));
    g_Context = &context;
    g_LastShaderName.clear();
    g_LastShaderName.reserve(99);
    const bool parsed = !VorselScanScope::OutOfMemory() && vorselparse() == 0 && !VorselScanScope::OutOfMemory();
    g_Context = nullptr;
    return parsed;
}

const std::string& VorselLastShaderName()
{
    return g_LastShaderName;
}

void SetVorselLastShaderName(const std::string& name)
{
    g_LastShaderName = name;
}
} // namespace Vorsel
