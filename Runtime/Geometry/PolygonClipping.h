#pragma once
// Polygon clipping against planes (one Sutherland-Hodgman pass per plane) and the two composite
// routines of the shadow code. Polygon lists hold the vertices of all polygons one after another
// and one vertex count byte per polygon.

#include <cstddef>
#include <cstdint>

#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Plane.h"
#include "Runtime/Utilities/dynamic_array.h"

// Room that ClipPolygonAgainstPlane needs in its output for a polygon of count vertices (each
// edge entering the kept side emits two vertices, so up to one and a half times the input).
constexpr size_t ClippedPolygonCapacity(size_t count) { return count + count / 2; }

// Clips the polygon to the front of the plane (a vertex on the plane counts as in front). The
// output starts with vertex 1, or the crossing before it. outVertices needs room for
// ClippedPolygonCapacity(count) vertices and crossingVertices, from crossingCount on, for count
// more; each crossing is appended there and crossingCount grows by one. Returns true when at least
// one vertex remains; a polygon of 2 or fewer vertices, or one whose output would not fit its count
// byte, clips to nothing.
bool ClipPolygonAgainstPlane(int count, const Vector3f* vertices, const Plane& plane, uint8_t& outCount,
                             Vector3f* outVertices, size_t& crossingCount, Vector3f* crossingVertices);

// Clips each polygon against the plane, projects what remains through the matrix (division by w;
// |w| <= 1e-7 projects to the origin) and grows bounds by it; then clamps min and max x and y into
// -1..1 where they lie beyond (z is not clamped).
void ProjectedBoundsOfClippedPolygons(const Vector3f* vertices, const uint8_t* counts, int polygonCount,
                                      const Plane& plane, const Matrix4x4f& matrix, MinMaxBox& bounds);

// Clips the solid frustum given by its eight corners (face order) to the box and appends to points
// every vertex of what remains, each followed by the point where the ray from it along -direction
// leaves the box (when it meets the box). Nothing is appended when nothing remains.
void ClipFrustumFacesToPlanes(const Vector3f corners[8], const Vector3f& direction, const MinMaxBox& box,
                              dynamic_array<Vector3f>& points);
