#pragma once
// Finds the registered range of memory that holds an address in constant time, whatever the
// number of ranges: a two-level table over 64 KB chunks of the address space (48-bit addresses)
// keeps, per chunk, the range that covers the chunk's start and the ranges that start inside it.
// Ranges must not overlap. The table's levels come from LowLevelAllocator as they are first needed.

#include <cstddef>
#include <cstdint>

// A range of memory registered in an AddressRangeMap; its owner embeds it and keeps it alive while
// it is registered.
struct AddressRange
{
    char* start;
    size_t size;
    AddressRange* nextInChunk;  // the other ranges that start in the same chunk
};

class AddressRangeMap
{
public:
    AddressRangeMap() : m_Leaves(nullptr) {}
    ~AddressRangeMap();
    AddressRangeMap(const AddressRangeMap&) = delete;
    AddressRangeMap& operator=(const AddressRangeMap&) = delete;

    // False (and nothing registered) when the range lies beyond 48-bit addresses or the table
    // cannot get memory.
    bool Insert(AddressRange* range);
    void Erase(AddressRange* range);
    // The registered range that holds the address, or null.
    AddressRange* Find(const void* address) const;

private:
    struct Chunk
    {
        AddressRange* covering;
        AddressRange* starting;
    };
    Chunk* ChunkAt(uintptr_t chunk) const;

    Chunk** m_Leaves;
};
