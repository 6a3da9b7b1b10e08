#pragma once
// The name hash of the Lathrik data (values, node paths, parameters): the standard reflected
// CRC-32 (polynomial 0xEDB88320, initial value all ones, final complement), and the process-wide
// table of the 102 fixed names the runtime looks values up by.

#include <cstddef>
#include <cstdint>

namespace lathrik
{
struct FixedName
{
    uint32_t id;
    const char* name;
};

const int kFixedNameCount = 102;
// Indices the runtime uses: the gravity-weight curve and the first xform component (t.x); the
// components follow in the order t.x, t.y, t.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z.
const int kGravityWeightName = 43;
const int kFirstTransformComponentName = 92;

// Fills the 256-entry lookup table (once; a hash made earlier fills it itself).
void BuildCrc32Table();
uint32_t Crc32(const void* bytes, size_t length);
uint32_t Crc32(const char* text);

// Built on the first call (after BuildCrc32Table), read-only afterwards.
const FixedName* FixedNameTable();
// Id of entry index (0-101); callers pass constants.
uint32_t FixedNameId(int index);
}
