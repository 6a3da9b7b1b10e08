// The names and program texts shader data hands the shader system: the input splits at NUL bytes
// into a program text, then property names, keywords and tag strings in turn. Without a device
// program texts are refused; with the recording device they go through the prefix table.

#include <cstddef>
#include <cstdint>
#include <string>

#include "External/vorsel/Library/ShaderErrorList.h"
#include "External/vorsel/Library/SubProgram.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/GfxDevice/GpuProgram.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Shaders/ShaderKeywords.h"
#include "Runtime/Shaders/ShaderTagId.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static RecordingGfxDevice* device = new RecordingGfxDevice();
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = input.find('\0');
    const std::string program = input.substr(0, start);
    SetCurrentGfxDevice(size != 0 && (data[0] & 1) ? device : nullptr);
    VorselInitialize();
    {
        ShaderErrorList errors;
        if (IsGpuProgramSupported(program))
            delete new Vorsel::SubProgram(program, errors);
    }
    for (int piece = 0; start != std::string::npos; ++piece)
    {
        size_t end = input.find('\0', start + 1);
        const std::string text = input.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        switch (piece % 3)
        {
        case 0: FastPropertyName(text.c_str()).GetName(); break;
        case 1: ShaderKeywordSet().Enable(ShaderKeywords::LookupOrAdd(text.c_str())); break;
        default: ShaderTagId::GetName(ShaderTagId(text.c_str()).id); break;
        }
        start = end;
    }
    VorselCleanup();
    SetCurrentGfxDevice(nullptr);
    return 0;
}
