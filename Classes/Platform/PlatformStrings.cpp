#include "Classes/Platform/PlatformStrings.h"

#include <cstring>
#include <vector>

#include "Runtime/Utilities/UTF8.h"

std::string StringFromNSString(const std::string* text)
{
    return text != nullptr ? *text : std::string();
}

std::string NSStringFromCString(const char* text)
{
    if (text == nullptr)
        return std::string();
    size_t length = std::strlen(text);
    // Strict conversion: a cut-off sequence, an encoded surrogate or an illegal byte refuses the text.
    std::vector<uint16_t> units(length + 1);
    const uint8_t* source = reinterpret_cast<const uint8_t*>(text);
    uint16_t* target = units.data();
    if (ConvertUTF8ToUTF16(source, source + length, target, target + units.size(), false) != kUTF8ConversionOK)
        return std::string();
    return std::string(text, length);
}
