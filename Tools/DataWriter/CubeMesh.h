#pragma once
// The data writer's built meshes: a cube centred on the origin, made through the Mesh setters.

class Mesh;

// Four vertices per face (24) with the face's normal and a full 0..1 texture square, two
// triangles per face (36 16-bit indices, counter-clockwise seen from outside), and the bounds.
void BuildCubeMesh(Mesh& mesh, float edge);
