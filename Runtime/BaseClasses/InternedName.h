#pragma once
// A name stored in one word: either a pointer to a shared string of the CommonStringTable (bit 0
// clear; never freed) or (characters of an owned block) | 1. An owned block is a 32-bit header
// (bits 0-15 reference count, bits 16-31 the MemoryLabel it was allocated with), the characters
// and a NUL. The empty name is the table's first string and allocates nothing.

#include <cstdint>

#include "Runtime/Utilities/MemoryManager.h"

class InternedName
{
public:
    InternedName() : m_Word(0) {}
    ~InternedName() = default;  // owners call Destroy: the name does not know when it is last used
    InternedName(const InternedName&) = delete;
    InternedName& operator=(const InternedName&) = delete;

    // Releases the current value and sets the empty name.
    void Init();
    // Releases the current value; a text equal to a table string stores that string, any other is
    // copied into a new block under the label. The text may be this name's own characters.
    void Set(const char* text, MemoryLabel label);
    // Drops one reference to an owned block (freeing it with the label of its header at 0).
    void Release();
    void Destroy() { Release(); }

    const char* c_str() const { return reinterpret_cast<const char*>(m_Word & ~uintptr_t(1)); }
    bool OwnsBlock() const { return (m_Word & 1) != 0; }
    uintptr_t GetRawWord() const { return m_Word; }

private:
    uintptr_t m_Word;
};

// The shared constant names: "" and "TextMesh" from start-up on.
namespace CommonStringTable
{
    // The table's string equal to the text, or null.
    const char* Find(const char* text);
    void Add(const char* text);
    const char* EmptyName();
}
