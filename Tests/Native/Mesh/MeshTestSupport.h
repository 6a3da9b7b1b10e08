#pragma once
// Shared set-up of the mesh tests: the native classes registered and a recording device
// installed (half-float vertices off unless a test turns them on), and the mesh fixtures.

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Tests/Native/Mesh/MeshFixtures.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

RecordingGfxDevice& MeshTestDevice();
// Turns half-float vertex support on for the test's lifetime.
struct ScopedHalfFloatVertices
{
    ScopedHalfFloatVertices();
    ~ScopedHalfFloatVertices();
    bool saved;
};
