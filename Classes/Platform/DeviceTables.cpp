/*
 * Answers questions about a device from constant tables and plain text parsing, keeping no state
 * between calls. Model names go through exact and prefix entries, then the split families, then a
 * catch-all per family. Language codes are matched by their first two letters, and versions are
 * compared one run of digits at a time.
 */
#include "Classes/Platform/DeviceTables.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace
{
bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// The number after the comma of a model name ("iPad2,5" -> 5); 0 when there is none.
int NumberAfterComma(const char* model)
{
    const char* comma = std::strchr(model, ',');
    return comma != nullptr ? std::atoi(comma + 1) : 0;
}

struct ModelGeneration
{
    const char* name;
    // True matches any model beginning with the name; false needs the whole name to be equal.
    bool prefix;
    int generation;
};

// In the order compared; the iPad2 and iPad3 families are split by the number after the comma.
const ModelGeneration kModels[] = {
    { "iPhone1,1", false, 1 }, { "iPhone1,2", false, 2 }, { "iPhone2,1", false, 3 },
    { "iPhone3,", true, 8 },   { "iPhone4,", true, 11 },  { "iPhone5,", true, 13 },
    { "iPod1,1", false, 4 },   { "iPod2,1", false, 5 },   { "iPod3,1", false, 6 },
    { "iPod4,1", false, 9 },   { "iPod5,", true, 14 },    { "iPad1,1", false, 7 },
};

// Catch-alls for models without an entry of their own. They must be tried last: "iPhone3,1" would
// otherwise give 10001 instead of 8.
const ModelGeneration kFamilies[] = { { "iPhone", true, 10001 }, { "iPad", true, 10002 }, { "iPod", true, 10003 } };

// Several codes may share a number, as "he" and "iw" do with 17, so a number does not lead back to
// one code.
struct LanguageCode
{
    const char* code;
    int number;
};

// In the order tried: the table's columns top to bottom, left column first.
const LanguageCode kLanguages[] = {
    { "af", 0 },  { "ar", 1 },  { "eu", 2 },  { "be", 3 },  { "bg", 4 },  { "ca", 5 },  { "zh", 6 },  { "hr", 31 },
    { "cs", 7 },  { "da", 8 },  { "nl", 9 },  { "en", 10 }, { "et", 11 }, { "fo", 12 }, { "fi", 13 }, { "fr", 14 },
    { "de", 15 }, { "el", 16 }, { "he", 17 }, { "iw", 17 }, { "hu", 18 }, { "is", 19 }, { "id", 20 }, { "in", 20 },
    { "it", 21 }, { "ja", 22 }, { "ko", 23 }, { "lv", 24 }, { "lt", 25 }, { "no", 26 }, { "pl", 27 }, { "pt", 28 },
    { "ro", 29 }, { "ru", 30 }, { "sr", 31 }, { "sk", 32 }, { "sl", 33 }, { "es", 34 }, { "sv", 35 }, { "th", 36 },
    { "tr", 37 }, { "uk", 38 }, { "vi", 39 },
};
// One past the highest number in the table.
const int kUnknownLanguage = 40;

// The next run of digits at or after text, advancing past it; false when none is left.
bool ReadVersionComponent(const char*& text, long& value)
{
    // The cast matters because isdigit is undefined for negative char values, which bytes above
    // 127 can be.
    while (*text != '\0' && !std::isdigit(static_cast<unsigned char>(*text)))
        ++text;
    if (*text == '\0')
        return false;
    char* end = nullptr;
    // Starts at a digit, so no sign is read. A run too long for a long is clamped to the largest
    // value rather than wrapping.
    value = std::strtol(text, &end, 10);
    text = end;
    return true;
}
}

int DeviceGenerationForModel(const char* model)
{
    if (model == nullptr)
        return 0;
    for (const ModelGeneration& entry : kModels)
    {
        if (entry.prefix ? StartsWith(model, entry.name) : std::strcmp(model, entry.name) == 0)
            return entry.generation;
    }
    // "iPad2,4" gives 10 and "iPad2,5" gives 15; a name with nothing after the comma counts as 0
    // and takes the lower branch.
    if (StartsWith(model, "iPad2,"))
        return NumberAfterComma(model) < 5 ? 10 : 15;
    if (StartsWith(model, "iPad3,"))
        return NumberAfterComma(model) < 4 ? 12 : 16;
    for (const ModelGeneration& family : kFamilies)
    {
        if (StartsWith(model, family.name))
            return family.generation;
    }
    return 0;
}

int LanguageNumberForCode(const char* language)
{
    // The length check makes a one-letter text unknown; "EN_us" passes and gives 10.
    if (language == nullptr || std::strlen(language) < 2)
        return kUnknownLanguage;
    for (const LanguageCode& entry : kLanguages)
    {
        if (strncasecmp(language, entry.code, 2) == 0)
            return entry.number;
    }
    return kUnknownLanguage;
}

// The generation should be the one found for the same model. It is looked at only for "iPad"
// names: "iPad2,5" with generation 15 and scale 2 gives 334.
float DeviceDPIForModel(const char* model, int generation, float screenScale)
{
    float dpi = 160.0f;
    if (model != nullptr && StartsWith(model, "iPad"))
        dpi = generation == 15 ? 167.0f : 130.0f;
    return dpi * screenScale;
}

int CompareVersionTexts(const char* a, const char* b)
{
    const char* left = a != nullptr ? a : "";
    const char* right = b != nullptr ? b : "";
    for (;;)
    {
        // Reset each round, so a side that has run out counts as 0: "9" against "9.0.1" ties
        // twice, then 0 against 1 gives -1. Null reads as empty text.
        long x = 0, y = 0;
        bool hasLeft = ReadVersionComponent(left, x);
        bool hasRight = ReadVersionComponent(right, y);
        if (!hasLeft && !hasRight)
            return 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
}
