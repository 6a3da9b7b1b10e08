#pragma once
// The index-joining and vertex-copy routines of draw batching: index lists of several objects
// joined into one (strips through degenerate triangles, each object starting at an even position
// so that it keeps its winding), indices rebased to an object's place in a batch buffer, and
// vertices copied with the object's world transform applied.

#include <cstdint>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"

class Matrix4x4f;
struct VertexBufferData;

// Appends count indices at destination[cursor] and advances cursor; a strip (topology 1) after
// the first is joined by repeating the last index and the first new one, and an odd count is
// padded with a repeat of its last index.
void AppendBatchIndices(uint16_t* destination, uint32_t& cursor, const uint16_t* source, uint32_t count, int topology);

// Copies count indices from source[first], each moved from the object's first vertex
// sourceFirstVertex to destinationFirstVertex. A strip that does not start the buffer
// (destinationFirstVertex != 0) is first joined to destination[-1]; an odd strip is padded.
// Returns the number of indices written.
uint32_t CopyRebasedIndices(uint16_t* destination, const uint16_t* source, uint32_t first, uint32_t count,
                            uint32_t sourceFirstVertex, uint32_t destinationFirstVertex, bool strip);

// Writes vertexCount vertices from firstVertex of the channels in channelMask (bits 0-5), tightly
// packed, with positions, normals and tangents transformed by world. Returns vertexCount, or 0
// when the data lacks a channel of the mask or has no positions.
uint32_t CopyBatchVertices(uint8_t* destination, const Matrix4x4f& world, const VertexBufferData& data, uint32_t firstVertex,
                           uint32_t vertexCount, uint32_t channelMask);
