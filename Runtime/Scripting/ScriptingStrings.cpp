/*
 * Moves text between the runtime's UTF-16 strings and the engine's UTF-8, trying a cheap path
 * before the runtime's own conversion. Towards the engine, NarrowAsciiUTF16 goes first and its
 * failure selects mono_string_to_utf8. Towards scripts, the UTF-8 entry points meet in
 * NewManagedStringUTF8WithLength, which tries ASCII, then validates, then decodes. The only shared
 * state is the interner pointer, which must be installed before PropertyNameToID can ask for an
 * id.
 */
#include "Runtime/Scripting/ScriptingStrings.h"

#include <cstring>

#include "Runtime/Utilities/UTF8.h"

namespace
{
const size_t kShortStringUnits = 256;
const size_t kShortPropertyNameUnits = 255;
PropertyNameInterner gPropertyNameInterner = nullptr;

// Turns a null from the runtime's string constructors into the empty string, which keeps the
// promise that callers never see null.
ScriptingString* EmptyWhenRefused(ScriptingString* string)
{
    return string != nullptr ? string : mono_string_empty(mono_domain_get());
}
}

bool IsValidUTF8(const unsigned char* text, size_t length)
{
    size_t i = 0;
    while (i < length)
    {
        unsigned char c = text[i];
        size_t extra;
        uint32_t minimum;
        uint32_t code;
        if (c < 0x80) { ++i; continue; }
        else if ((c & 0xE0) == 0xC0) { extra = 1; minimum = 0x80; code = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; minimum = 0x800; code = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; minimum = 0x10000; code = c & 0x07; }
        else return false;
        // The last continuation byte, at i + extra, must lie inside the text. With E2 82 and
        // length 2, extra is 2 and 0 + 2 >= 2, so the cut-off sequence is refused before anything
        // past the end is read.
        if (i + extra >= length)
            return false;
        for (size_t k = 1; k <= extra; ++k)
        {
            if ((text[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (text[i + k] & 0x3F);
        }
        // The minimum catches overlong forms: C0 80 decodes to 0, below 0x80. The upper bound is
        // needed because lead bytes F5 to F7 pass the mask test above.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Also where a standard string is wanted (ScriptingStringToStdString): an EngineString is one,
// only labelled for memory accounting.
EngineString ScriptingStringToEngineString(ScriptingString* string)
{
    if (string == nullptr)
        return EngineString();
    const uint16_t* units = reinterpret_cast<const uint16_t*>(mono_string_chars(string));
    size_t count = static_cast<size_t>(mono_string_length(string));
    if (count <= kShortStringUnits)
    {
        // No terminator is written here, so the string is built from the count. On failure the
        // buffer may be partly filled and is ignored.
        char narrow[kShortStringUnits];
        if (NarrowAsciiUTF16(narrow, units, count))
            return EngineString(narrow, count);
    }
    char* utf8 = mono_string_to_utf8(string);
    EngineString result(utf8 != nullptr ? utf8 : "");
    mono_free(utf8);
    return result;
}

ScriptingString* NewManagedStringUTF8(const char* text)
{
    return NewManagedStringUTF8WithLength(text, text != nullptr ? std::strlen(text) : 0);
}

namespace
{
// ASCII text (the usual case) is widened straight into a new string, without the runtime's
// UTF-8 decoding and its scratch buffer; null for other text.
ScriptingString* NewManagedStringFromASCII(const char* text, size_t byteLength)
{
    if (byteLength > kShortStringUnits)
        return nullptr;
    for (size_t i = 0; i < byteLength; ++i)
    {
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return nullptr;
    }
    // The length is in UTF-16 units, which equals the byte count only because every byte was just
    // checked to be ASCII.
    MonoString* string = mono_string_new_size(mono_domain_get(), static_cast<int32_t>(byteLength));
    if (string == nullptr)
        return nullptr;
    mono_unichar2* units = mono_string_chars(string);
    for (size_t i = 0; i < byteLength; ++i)
        units[i] = static_cast<unsigned char>(text[i]);
    return string;
}
}

// An empty text is the runtime's one empty string, as the script's own "" is: no new object.
// Other short text is decoded here (the runtime's decoding takes a scratch buffer from the heap).
ScriptingString* NewManagedStringUTF8WithLength(const char* text, size_t byteLength)
{
    if (text == nullptr || byteLength == 0)
        return mono_string_empty(mono_domain_get());
    // Null means long text, non-ASCII text or a refused allocation; all three simply continue with
    // the general path below.
    if (ScriptingString* ascii = NewManagedStringFromASCII(text, byteLength))
        return ascii;
    // Must precede both conversions below, so that neither is given malformed input.
    if (!IsValidUTF8(reinterpret_cast<const unsigned char*>(text), byteLength))
        return mono_string_empty(mono_domain_get());
    if (byteLength <= kShortStringUnits)
    {
        // As many units as bytes is enough: sequences of one to three bytes give one unit, and
        // four bytes give a surrogate pair.
        uint16_t units[kShortStringUnits];
        size_t written = 0;
        UTF8ToUTF16(text, byteLength, units, written);
        return EmptyWhenRefused(mono_string_new_utf16(mono_domain_get(), reinterpret_cast<const mono_unichar2*>(units), static_cast<int32_t>(written)));
    }
    return EmptyWhenRefused(mono_string_new_len(mono_domain_get(), text, static_cast<unsigned>(byteLength)));
}

ScriptingString* NewManagedStringUTF16(const uint16_t* text)
{
    if (text == nullptr)
        return mono_string_empty(mono_domain_get());
    // Counts units, not characters; a surrogate pair adds two.
    size_t length = 0;
    while (text[length] != 0)
        ++length;
    return EmptyWhenRefused(mono_string_new_utf16(mono_domain_get(), reinterpret_cast<const mono_unichar2*>(text), static_cast<int32_t>(length)));
}

ScriptingString* NewManagedStringFromEngineString(const EngineString& text)
{
    return NewManagedStringUTF8WithLength(text.c_str(), text.size());
}

void SetPropertyNameInterner(PropertyNameInterner interner) { gPropertyNameInterner = interner; }

// The interner gets a pointer to a stack buffer or to memory freed right after the call, so it
// must copy a name it wants to keep.
int PropertyNameToID(ScriptingString* name)
{
    if (name == nullptr || gPropertyNameInterner == nullptr)
        return -1;
    const uint16_t* units = reinterpret_cast<const uint16_t*>(mono_string_chars(name));
    size_t count = static_cast<size_t>(mono_string_length(name));
    if (count <= kShortPropertyNameUnits)
    {
        char narrow[kShortPropertyNameUnits + 1];
        // The extra element leaves room for the terminator: a name of 255 units fills indexes 0 to
        // 254 and the zero goes to 255.
        if (NarrowAsciiUTF16(narrow, units, count))
        {
            narrow[count] = '\0';
            return gPropertyNameInterner(narrow);
        }
    }
    char* utf8 = mono_string_to_utf8(name);
    int id = gPropertyNameInterner(utf8 != nullptr ? utf8 : "");
    mono_free(utf8);
    return id;
}

bool IsAsciiUTF16(const uint16_t* units, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (units[i] >= 128)
            return false;
    }
    return true;
}

// The destination needs room for count bytes and gets no terminator. The test and the copy share
// one pass, so units before the first non-ASCII one are already written when it returns false.
bool NarrowAsciiUTF16(char* destination, const uint16_t* units, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (units[i] >= 128)
            return false;
        destination[i] = static_cast<char>(units[i]);
    }
    return true;
}
