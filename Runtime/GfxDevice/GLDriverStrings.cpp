/*
 * Reads a GL driver's identifying texts through a caller-supplied query function, prints them, and
 * fills the caps record with them and two values worked out from them or from physical memory. The
 * version text feeds the driver-version parser, and the extension text goes on to the extension
 * cache. The two helpers keep no state.
 */
#include "Runtime/GfxDevice/GLDriverStrings.h"

#include <cctype>
#include <cstdint>
#include <vector>

#include "Runtime/GfxDevice/GLExtensions.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PhysicalMemory.h"

namespace
{
// Building a std::string from null is undefined, so a failed query becomes a placeholder, which
// the version parser then turns into "n/a".
std::string StringOrUnknown(const GLubyte* text)
{
    return text != nullptr ? reinterpret_cast<const char*>(text) : "<unknown>";
}
} // namespace

std::string DriverVersionFromVersionText(const std::string& version)
{
    // Tokens are separated by single spaces; the fourth starts after the third space.
    size_t tokenStart[4] = {};
    // For "OpenGL ES 3.2 build 7" the starts become 0, 7, 10 and 14, and the result is "build 7",
    // later spaces included.
    int tokens = 1;
    for (size_t i = 0; i < version.size() && tokens < 4; ++i)
    {
        if (version[i] == ' ')
            tokenStart[tokens++] = i + 1;
    }
    if (version.compare(0, 6, "OpenGL") != 0 || tokens < 2 || version.compare(tokenStart[1], 2, "ES") != 0)
        return "n/a";
    // A start equal to the length reads the string's terminating null, which is not a digit.
    if (tokens < 3 || !std::isdigit(static_cast<unsigned char>(version[tokenStart[2]])))
        return "n/a";
    if (tokens < 4 || tokenStart[3] >= version.size())
        return "n/a";
    return version.substr(tokenStart[3]);
}

float VideoMemoryMBForPhysicalMemory(int megabytes)
{
    // Also keeps zero away from __builtin_clz below, whose result for it is undefined.
    if (megabytes <= 1)
        return 0.0f;
    uint32_t m = uint32_t(megabytes) - 1;
    // Subtracting one first leaves exact powers unchanged: 3000 gives 2999, 20 leading zeros, 4096
    // and finally 1024, while 2048 gives 512.
    uint64_t power = uint64_t(1) << (32 - __builtin_clz(m));
    return float(power >> 2);
}

void ReadGLDriverStrings(GraphicsCaps& caps, GLGetStringFunction getString)
{
    caps.vendorID = 0;
    caps.rendererID = 0;
    caps.rendererString = StringOrUnknown(getString(GL_RENDERER));
    caps.vendorString = StringOrUnknown(getString(GL_VENDOR));
    caps.versionString = StringOrUnknown(getString(GL_VERSION));
    caps.fixedVersionString = caps.versionString;
    caps.driverVersionString = DriverVersionFromVersionText(caps.versionString);

    PrintToConsole("Renderer: %s\n", caps.rendererString.c_str());
    PrintToConsole("Vendor:   %s\n", caps.vendorString.c_str());
    PrintToConsole("Version:  %s\n", caps.versionString.c_str());
    const char* extensions = reinterpret_cast<const char*>(getString(GL_EXTENSIONS));
    if (extensions != nullptr)
        PrintLongText(extensions);
    else
        PrintToConsole("glGetString(GL_EXTENSIONS) - failure\n");
    // Runs for null too, so a failed read replaces the list cached for an earlier context.
    CacheGLExtensionString(extensions);

    caps.videoMemoryMB = VideoMemoryMBForPhysicalMemory(GetPhysicalMemoryMB());
}
