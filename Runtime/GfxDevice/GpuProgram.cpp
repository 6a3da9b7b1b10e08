/*
 * Sorts a program text by its prefix into a TextKind, then either answers whether the device can
 * use it or makes the program. Both public functions go through ClassifyText, so a new prefix is
 * added to its tables once. They ask different devices, though: the support check reads the
 * current device's renderer, creation the preferred render device's. A text that passes the check
 * can still come back as null.
 */
#include "Runtime/GfxDevice/GpuProgram.h"

#include <cstring>
#include <iterator>

#include "External/vorsel/Library/ShaderErrorList.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace
{
// Texts of other graphics APIs: never usable here.
const char* const kForeignPrefixes[] = {
    "!!ARBvp1.0", "3.0-!!ARBvp1.0", "!!ARBfp1.0", "3.0-!!ARBfp1.0", "!!GLSL"};
const char* const kOtherApiPrefixes[] = {
    "vs_1_1", "vs_2_0", "vs_3_0", "ps_2_0", "ps_3_0", "vs_4_0_level_9", "ps_4_0_level_9", "vs_dx11", "vs_4_0",
    "vs_5_0", "ps_dx11", "ps_4_0", "ps_5_0", "gs_4_0", "gs_5_0", "hs_5_0", "ds_5_0", "vs_360", "ps_360",
    "sce_vp_rsx", "sce_fp_rsx", "agal_vs", "agal_ps"};
const char kGLESPrefix[] = "!!GLES";
const char kATIPrefix[] = "!!ATIfs1.0";
const char kErrorMarker[] = "!!error";

enum class TextKind
{
    kForeign,
    kGLES,
    kATI,
    kErrorMarker,
    kEmpty,
    kUnrecognized
};

bool HasAnyPrefix(const std::string& text, const char* const* prefixes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (HasPrefix(text, prefixes[i]))
            return true;
    return false;
}

// The table of prefixes, in its order.
TextKind ClassifyText(const std::string& text)
{
    if (HasAnyPrefix(text, kForeignPrefixes, std::size(kForeignPrefixes)))
        return TextKind::kForeign;
    if (HasPrefix(text, kGLESPrefix))
        return TextKind::kGLES;
    if (HasPrefix(text, kATIPrefix))
        return TextKind::kATI;
    // A prefix match also takes longer names: "vs_4_0" alone would accept "vs_4_0_level_9".
    if (HasAnyPrefix(text, kOtherApiPrefixes, std::size(kOtherApiPrefixes)))
        return TextKind::kForeign;
    // The marker has to be the whole text: "!!error" matches, but "!!error 5" falls through to
    // kUnrecognized.
    if (text == kErrorMarker)
        return TextKind::kErrorMarker;
    if (text.empty())
        return TextKind::kEmpty;
    return TextKind::kUnrecognized;
}

bool RendererRunsGLES20(int renderer)
{
    return renderer == kGfxRendererOpenGLES20 || renderer == 10;
}

void PrintATIRetired()
{
    PrintToConsole("@TODO: found ATIfs1.0 shader; those are not supported anymore\n");
}
} // namespace

bool IsGpuProgramSupported(const std::string& text)
{
    // Without a device (batch mode) no program can run.
    if (!HasCurrentGfxDevice())
        return false;
    int renderer = CurrentGfxDevice().GetRenderer();
    // Renderer 4 accepts every text before it is classified, so even ATI text passes without its
    // console line. CreateGpuProgram has no such shortcut and still refuses by prefix.
    if (renderer == 4)
        return true;
    switch (ClassifyText(text))
    {
    case TextKind::kForeign:
        return false;
    case TextKind::kGLES:
        return RendererRunsGLES20(renderer);
    case TextKind::kATI:
        PrintATIRetired();
        return false;
    default:
        return true;
    }
}

GpuProgram* CreateGpuProgram(Vorsel::SubProgram& owner, const std::string& text, ShaderErrorList& errors)
{
    if (!HasCurrentGfxDevice())
        return nullptr;
    GfxDevice& device = PreferredRenderGfxDevice();
    switch (ClassifyText(text))
    {
    case TextKind::kForeign:
        return nullptr;
    case TextKind::kGLES:
        if (!RendererRunsGLES20(device.GetRenderer()))
            return nullptr;
        // Drops the six characters of the prefix, so "!!GLESabc" hands on "abc". A bare "!!GLES"
        // hands on an empty source.
        return device.CreateGlslGpuProgram(owner, text.substr(std::strlen(kGLESPrefix)));
    case TextKind::kATI:
        PrintATIRetired();
        return nullptr;
    case TextKind::kErrorMarker:
        PrintToConsole("Shader had programs with errors, disabling subshader\n");
        return nullptr;
    case TextKind::kEmpty:
        errors.Add("Empty program string", -1);
        return nullptr;
    case TextKind::kUnrecognized:
        // Quotes at most ten characters, to keep a whole shader source out of the message; substr
        // takes a shorter text as it is.
        errors.Add("Unrecognized program string: " + text.substr(0, 10) + " ...", -1);
        return nullptr;
    }
    return nullptr;
}
