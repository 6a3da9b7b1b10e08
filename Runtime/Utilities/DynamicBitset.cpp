#include "Runtime/Utilities/DynamicBitset.h"

#include <algorithm>

void DynamicBitset::Reference::Assign(bool value)
{
    uint32_t mask = 1u << (m_Index % 32);
    uint32_t& word = m_Set.m_Words[m_Index / 32];
    word = value ? (word | mask) : (word & ~mask);
}

void DynamicBitset::Resize(size_t bitCount, bool fill)
{
    if (bitCount == m_BitCount)
        return;
    if (bitCount == 0)
    {
        delete[] m_Words;
        m_Words = nullptr;
        m_WordCount = 0;
        m_BitCount = 0;
        return;
    }
    size_t wordCount = (bitCount + 31) / 32;
    uint32_t* words = new uint32_t[wordCount];
    size_t kept = std::min(wordCount, m_WordCount);
    std::copy(m_Words, m_Words + kept, words);
    std::fill(words + kept, words + wordCount, fill ? 0xFFFFFFFFu : 0u);
    // The unused tail of the old last word is 0; new bits there take the fill value.
    if (fill && bitCount > m_BitCount && m_BitCount % 32 != 0)
        words[m_BitCount / 32] |= ~0u << (m_BitCount % 32);
    delete[] m_Words;
    m_Words = words;
    m_WordCount = wordCount;
    m_BitCount = bitCount;
    if (bitCount % 32 != 0)
        m_Words[wordCount - 1] &= (1u << (bitCount % 32)) - 1;
}
