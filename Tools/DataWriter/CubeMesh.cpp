/*
 * Builds the cube from a table of six faces. For each face, the four corner signs are combined
 * with the normal and the two axes to give positions, normals and texture coordinates, and the
 * mesh gets the finished arrays at the end.
 */
#include "Tools/DataWriter/CubeMesh.h"

#include <cstdint>

#include "Runtime/Filters/Mesh/Mesh.h"

void BuildCubeMesh(Mesh& mesh, float edge)
{
    // Per face: its normal and the two axes spanning it (u x v = normal).
    struct Face
    {
        Vector3f normal, u, v;
    };
    const Face faces[6] = {
        { { 1, 0, 0 }, { 0, 0, -1 }, { 0, 1, 0 } }, { { -1, 0, 0 }, { 0, 0, 1 }, { 0, 1, 0 } },
        { { 0, 1, 0 }, { 1, 0, 0 }, { 0, 0, -1 } }, { { 0, -1, 0 }, { 1, 0, 0 }, { 0, 0, 1 } },
        { { 0, 0, 1 }, { 1, 0, 0 }, { 0, 1, 0 } },  { { 0, 0, -1 }, { -1, 0, 0 }, { 0, 1, 0 } },
    };
    const float half = edge * 0.5f;
    // The order runs round the square. With u x v = normal this is counter-clockwise from outside,
    // so reordering the corners would turn the triangles over.
    const float corners[4][2] = { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } };
    Vector3f vertices[24], normals[24];
    Vector2f uvs[24];
    uint16_t indices[36];
    for (int f = 0; f < 6; ++f)
    {
        const Face& face = faces[f];
        for (int c = 0; c < 4; ++c)
        {
            const float a = corners[c][0], b = corners[c][1];
            Vector3f& p = vertices[f * 4 + c];
            // With edge 2, corner 0 (a = b = -1) of the first face becomes (1, -1, 1) with texture
            // coordinate (0, 0).
            p.x = (face.normal.x + a * face.u.x + b * face.v.x) * half;
            p.y = (face.normal.y + a * face.u.y + b * face.v.y) * half;
            p.z = (face.normal.z + a * face.u.z + b * face.v.z) * half;
            normals[f * 4 + c] = face.normal;
            uvs[f * 4 + c].x = (a + 1) * 0.5f;
            uvs[f * 4 + c].y = (b + 1) * 0.5f;
        }
        // Face 2 starts at vertex 8, so its triangles are 8, 9, 10 and 8, 10, 11.
        const uint16_t base = static_cast<uint16_t>(f * 4);
        const uint16_t quad[6] = { base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2),
                                   base, static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3) };
        for (int i = 0; i < 6; ++i)
            indices[f * 6 + i] = quad[i];
    }
    mesh.SetVertices(vertices, 24);
    mesh.SetNormals(normals, 24);
    mesh.SetUv(0, uvs, 24);
    mesh.SetIndices(0, indices, 36, 0, kIndices16Bit);
    mesh.SetBounds(AABB(Vector3f(0, 0, 0), Vector3f(half, half, half)));
}
