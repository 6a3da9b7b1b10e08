/*
 * Manages the two kinds of text buffer, owned and borrowed, with m_Owns deciding whether Free
 * releases the memory. Each way of setting a string frees the old buffer first, and each copy owns
 * its units even when the source was borrowed.
 */
#include "Runtime/IMGUI/UTF16String.h"

#include <cstring>
#include <vector>

#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Utilities/MemoryManager.h"
#include "Runtime/Utilities/UTF8.h"

#include <mono/metadata/object.h>

namespace
{
uint16_t* AllocateUnits(size_t count)
{
    return static_cast<uint16_t*>(LabeledAlloc(count * sizeof(uint16_t), kMemUTF16String, false, __FILE__, __LINE__));
}
}

UTF16String::UTF16String(const UTF16String& other)
{
    CopyFrom(other);
}

UTF16String& UTF16String::operator=(const UTF16String& other)
{
    if (this != &other)
    {
        Free();
        CopyFrom(other);
    }
    return *this;
}

UTF16String::~UTF16String()
{
    Free();
}

void UTF16String::Free()
{
    if (m_Owns)
        LabeledFree(m_Text, kMemUTF16String);
    m_Text = nullptr;
    m_Length = 0;
    m_Owns = false;
}

// Expects this string to be empty already, since it overwrites m_Text without freeing it.
void UTF16String::CopyFrom(const UTF16String& other)
{
    if (other.m_Length == 0 || other.m_Text == nullptr)
        return;
    m_Text = AllocateUnits(size_t(other.m_Length));
    std::memcpy(m_Text, other.m_Text, size_t(other.m_Length) * sizeof(uint16_t));
    m_Length = other.m_Length;
    m_Owns = true;
}

// The units must not lie in this string's own buffer, which is freed before the copy. A negative
// length counts as 0.
void UTF16String::Assign(const uint16_t* units, int length)
{
    Free();
    UTF16String view;
    view.m_Text = const_cast<uint16_t*>(units);
    view.m_Length = length > 0 ? length : 0;
    CopyFrom(view);
    view.m_Text = nullptr;
}

void UTF16String::FromUTF8(const char* text)
{
    Free();
    size_t bytes = text != nullptr ? std::strlen(text) : 0;
    if (bytes == 0)
        return;
    // Never more units than bytes.
    m_Text = AllocateUnits(bytes);
    // Set before the conversion, so the buffer is released later even when no units were written.
    m_Owns = true;
    size_t written = 0;
    UTF8ToUTF16(text, bytes, m_Text, written);
    m_Length = int(written);
}

void UTF16String::BorrowManaged(ScriptingString* string)
{
    Free();
    if (string == nullptr || mono_string_length(string) == 0)
        return;
    m_Text = reinterpret_cast<uint16_t*>(mono_string_chars(string));
    m_Length = mono_string_length(string);
}

ScriptingString* UTF16String::ToManagedString() const
{
    if (m_Length == 0 || m_Text == nullptr)
        return nullptr;
    // The string constructor receives no length, so the units are copied and given a terminating
    // zero, which m_Text lacks.
    std::vector<uint16_t> terminated(m_Text, m_Text + m_Length);
    terminated.push_back(0);
    ScriptingString* string = NewManagedStringUTF16(terminated.data());
    return string != nullptr ? string : mono_string_empty(mono_domain_get());
}
