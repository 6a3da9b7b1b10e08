#pragma once
// Light probes: points at which indirect light was baked as nine spherical-harmonics coefficients
// (red, green, blue each), joined into a tetrahedralisation of their hull that outer cells extend
// to infinity. Interpolation walks from a remembered cell to the one that contains the point and
// blends its probes by barycentric weights. No light-probe asset class is registered in this
// build: a set is built in code and installed on the LightmapSettings.

#include <cstdint>
#include <vector>

#include "Runtime/Math/Vector3.h"

enum { kLightProbeCoefficientCount = 27 };

// i3 < 0 marks an outer cell whose face i0 i1 i2 lies on the hull (-1: its extrusion parameter is
// the root of a cubic, other negatives of a quadratic). Neighbour jk lies across the face opposite
// ik; an outer cell's j3 is the inner cell across the hull face. An inner cell's first nine values
// are a column-major 3x3 matrix mapping the offset from probe i3 to the weights of i0, i1, i2; an
// outer cell's are three rows M0, M1, M2, then the constants c0, c1, c2.
struct ProbeTetrahedron
{
    int32_t indices[4];
    int32_t neighbours[4];
    float matrix[12];

    bool IsOuter() const { return indices[3] < 0; }
};

class LightProbes
{
public:
    std::vector<Vector3f> positions;
    // kLightProbeCoefficientCount floats per probe.
    std::vector<float> coefficients;
    std::vector<ProbeTetrahedron> tetrahedra;
    // One per probe: the direction in which outer cells extend from it.
    std::vector<Vector3f> hullRays;

    int GetTetrahedronCount() const { return static_cast<int>(tetrahedra.size()); }
};

// The probe set of the current LightmapSettings, or null.
LightProbes* GetSceneLightProbes();

// Fills result with the coefficients interpolated at point. The walk starts at the hint, or when
// the hint is not a valid cell at *rendererCellCache (the renderer's remembered cell; null for no
// renderer), and the cell it ends in is stored back in both. weights and extrusion (may be null)
// receive the final cell's four weights and extrusion parameter.
void InterpolateLightProbes(const LightProbes& probes, const Vector3f& point, int32_t* rendererCellCache,
                            float result[kLightProbeCoefficientCount], int& cellHint, float weights[4], float* extrusion);

// The walk alone: the index of the cell containing point (or the last one visited when the steps
// run out), its weights and extrusion parameter. A start outside the valid range becomes 0.
int FindProbeTetrahedron(const LightProbes& probes, const Vector3f& point, int start, float weights[4], float& extrusion);
