#pragma once

#include <cstdint>

#include "Runtime/Math/Vector3.h"
#include "Runtime/Utilities/dynamic_array.h"

// Merges vertices with equal positions (compared as floats: -0 welds with +0, NaN never matches):
// compacts the vertices in place in order of first occurrence, rewrites the indices and fills
// remap (one entry per input vertex: its new number). Returns true when at least one vertex was
// merged away; false leaves vertices and indices unchanged (remap is then the
// identity). Input that 16-bit indices cannot describe (more than 65536 vertices, or an index past
// the last vertex) is refused with a logged error: false, nothing changed, remap left empty.
bool WeldVertices(dynamic_array<Vector3f>& vertices, dynamic_array<uint16_t>& indices, dynamic_array<uint16_t>& remap);
