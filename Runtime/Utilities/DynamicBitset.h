#pragma once
// A growable set of bits held in 32-bit words: bit i is bit (i mod 32) of word (i / 32). Bits of
// the last word beyond the bit count are always 0. Readers may test bits on the words directly.

#include <cstddef>
#include <cstdint>

class DynamicBitset
{
public:
    // One bit, for assignment through operator[].
    class Reference
    {
    public:
        Reference(DynamicBitset& set, size_t index) : m_Set(set), m_Index(index) {}
        // Sets the bit for true, clears it for false; the index must be below the bit count.
        void Assign(bool value);
        Reference& operator=(bool value)
        {
            Assign(value);
            return *this;
        }
        operator bool() const { return m_Set.Test(m_Index); }

    private:
        DynamicBitset& m_Set;
        size_t m_Index;
    };

    DynamicBitset() : m_Words(nullptr), m_WordCount(0), m_BitCount(0) {}
    ~DynamicBitset() { delete[] m_Words; }
    DynamicBitset(const DynamicBitset&) = delete;
    DynamicBitset& operator=(const DynamicBitset&) = delete;

    // Existing bits keep their values, new bits take the fill value; 0 bits frees the words.
    void Resize(size_t bitCount, bool fill = false);

    bool Test(size_t index) const { return (m_Words[index / 32] >> (index % 32)) & 1u; }
    Reference operator[](size_t index) { return Reference(*this, index); }
    bool operator[](size_t index) const { return Test(index); }

    size_t size() const { return m_BitCount; }
    size_t GetWordCount() const { return m_WordCount; }
    const uint32_t* GetWords() const { return m_Words; }

private:
    uint32_t* m_Words;
    size_t m_WordCount;
    size_t m_BitCount;
};
