#pragma once
// UTF16String: the UTF-16 text the GUI and the text layout work on. It either owns its buffer
// (allocated under the UTF16String memory label) or borrows the characters of a managed string,
// valid while that string lives. An empty string has no buffer.

#include <cstdint>

#include "Runtime/Scripting/ScriptingTypes.h"

class UTF16String
{
public:
    UTF16String() = default;
    UTF16String(const UTF16String& other);
    UTF16String& operator=(const UTF16String& other);
    ~UTF16String();

    // Lenient conversion (U+FFFD for encoded surrogates and values above U+10FFFF); ill-formed
    // UTF-8 gives length 0. A sequence cut off at the end ends the text there.
    void FromUTF8(const char* text);
    // An owned copy of the units.
    void Assign(const uint16_t* units, int length);
    // Points at the managed string's characters; null or empty gives the empty string.
    void BorrowManaged(ScriptingString* string);
    // Null for the empty string; a new managed string otherwise.
    ScriptingString* ToManagedString() const;

    const uint16_t* Text() const { return m_Text; }
    int Length() const { return m_Length; }
    bool OwnsBuffer() const { return m_Owns; }

private:
    void Free();
    void CopyFrom(const UTF16String& other);

    uint16_t* m_Text = nullptr;
    int m_Length = 0;
    bool m_Owns = false;
};
