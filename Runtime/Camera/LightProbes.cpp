/*
 * Finds the cell of a probe tetrahedralisation that contains a point and blends the baked
 * coefficients of its probes. InterpolateLightProbes picks a starting cell, FindProbeTetrahedron
 * walks from neighbour to neighbour towards the point, and the final weights scale the
 * coefficients of the cell's probes. Inner cells take their weights from a stored matrix; outer
 * cells first solve for how far the hull face must be pushed out to reach the point. Remembering
 * the last cell keeps the walk short when a point moves little between calls.
 */
#include "Runtime/Camera/LightProbes.h"

#include <cmath>
#include <cstring>

#include "Runtime/Camera/LightmapSettings.h"

LightProbes* GetSceneLightProbes()
{
    LightmapSettings* settings = GetLightmapSettings();
    return settings != nullptr ? settings->GetLightProbes() : nullptr;
}

namespace
{
bool ValidProbe(const LightProbes& probes, int index)
{
    // Hull rays are demanded for inner probes too, so the outer-cell code can index them without
    // another check. Probe 2, for example, needs at least 81 coefficients.
    return index >= 0 && index < static_cast<int>(probes.positions.size()) &&
           static_cast<size_t>(index) < probes.hullRays.size() &&
           static_cast<size_t>(index + 1) * kLightProbeCoefficientCount <= probes.coefficients.size();
}

bool ValidCell(const LightProbes& probes, const ProbeTetrahedron& cell)
{
    const int probeCount = cell.IsOuter() ? 3 : 4;
    for (int k = 0; k < probeCount; ++k)
    {
        if (!ValidProbe(probes, cell.indices[k]))
            return false;
    }
    return true;
}

void TetrahedronBarycentrics(const LightProbes& probes, const ProbeTetrahedron& cell, const Vector3f& point, float weights[4])
{
    // The matrix gives the weights of the first three probes from the offset to the fourth; the
    // fourth takes the remainder, so the sum is 1. A negative weight means the point lies beyond
    // the face opposite that probe.
    const Vector3f d = point - probes.positions[cell.indices[3]];
    const float* m = cell.matrix;
    weights[0] = m[0] * d.x + m[3] * d.y + m[6] * d.z;
    weights[1] = m[1] * d.x + m[4] * d.y + m[7] * d.z;
    weights[2] = m[2] * d.x + m[5] * d.y + m[8] * d.z;
    weights[3] = 1.0f - weights[0] - weights[1] - weights[2];
}

double RealCubeRoot(double value)
{
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken out
    // first.
    return value < 0.0 ? -std::pow(-value, 1.0 / 3.0) : std::pow(value, 1.0 / 3.0);
}

// The root of t^3 + a t^2 + b t + c = 0 on which the extruded triangle passes through the point.
float SolveCubic(double a, double b, double c)
{
    // With t = s - a/3 the cubic becomes s^3 + 3us + 2q = 0. For d >= 0 Cardano's formula gives a
    // real root; otherwise there are three and the cosine form gives the largest. Roots 1, 2, 3 (a
    // = -6, b = 11, c = -6) give v = -2, u = -1/3, q = 0 and the result 3.
    const double v = a / 3.0;
    const double u = b / 3.0 - v * v;
    const double q = v * v * v - v * b / 2.0 + c / 2.0;
    const double d = u * u * u + q * q;
    if (d >= 0.0)
    {
        const double r = RealCubeRoot(std::sqrt(d) - q);
        return static_cast<float>(-v - u / r + r);
    }
    const double bb = std::sqrt(-u * u * u);
    const double theta = std::acos(-q / bb);
    const double r = std::pow(bb, 1.0 / 3.0);
    return static_cast<float>((r - u / r) * std::cos(theta / 3.0) - v);
}

float SolveQuadratic(float a, float b, float c)
{
    if (std::fabs(a) < 1e-5f)
        return std::fabs(b) > 1e-5f ? -c / b : b;
    const float discriminant = b * b - 4.0f * a * c;
    // For positive a this is the larger root: 1, -3, 2 has discriminant 1 and gives (1 + 3) * 0.5
    // = 2.
    if (discriminant >= 0.0f)
        return (std::sqrt(discriminant) - b) * 0.5f / a;
    return b;
}

void OuterCellBarycentrics(const LightProbes& probes, const ProbeTetrahedron& cell, const Vector3f& point,
                           float weights[4], float& extrusion)
{
    const Vector3f& p0 = probes.positions[cell.indices[0]];
    const Vector3f& p1 = probes.positions[cell.indices[1]];
    const Vector3f& p2 = probes.positions[cell.indices[2]];
    const float side = Dot(point - p0, Cross(p2 - p0, p1 - p0));
    if (side < 0.0f)
    {
        // Inside the hull face: the walk crosses into the inner cell.
        weights[0] = weights[1] = weights[2] = 0.0f;
        // With the others at 0, FaceToCross returns 3, the neighbour across the hull face.
        weights[3] = -1.0f;
        extrusion = side;
        return;
    }
    const float* m = cell.matrix;
    const float a = m[0] * point.x + m[1] * point.y + m[2] * point.z + m[9];
    const float b = m[3] * point.x + m[4] * point.y + m[5] * point.z + m[10];
    const float c = m[6] * point.x + m[7] * point.y + m[8] * point.z + m[11];
    const float t = cell.indices[3] == -1 ? SolveCubic(a, b, c) : SolveQuadratic(a, b, c);
    extrusion = t;

    // Each hull vertex moves t along its ray, which puts the point in the plane of the moved
    // triangle; its weights are then ratios of areas.
    const Vector3f q0 = p0 + probes.hullRays[cell.indices[0]] * t;
    const Vector3f q1 = p1 + probes.hullRays[cell.indices[1]] * t;
    const Vector3f q2 = p2 + probes.hullRays[cell.indices[2]] * t;
    const Vector3f n = Cross(q1 - q0, q2 - q0);
    const Vector3f an = Abs(n);
    // The two axes kept after dropping the one of n's largest component, and that component.
    int u = 1, v = 2;
    float area = n.x;
    if (!(an.x >= an.y && an.x >= an.z))
    {
        if (an.y >= an.z)
            u = 2, v = 0, area = n.y;
        else
            u = 0, v = 1, area = n.z;
    }
    auto signedArea = [u, v](const Vector3f& a0, const Vector3f& a1, const Vector3f& a2) {
        return (a1[u] - a0[u]) * (a2[v] - a0[v]) - (a2[u] - a0[u]) * (a1[v] - a0[v]);
    };
    weights[0] = signedArea(point, q1, q2) / area;
    weights[1] = signedArea(q0, point, q2) / area;
    weights[2] = 1.0f - weights[0] - weights[1];
    weights[3] = 0.0f;
}

// The face to cross: the first of w0, w1, w2 strictly smaller than every weight after it, else w3.
int FaceToCross(const float w[4])
{
    // This finds the minimum, with ties going to the later face: -0.2, -0.2, 0.9, 0.5 returns 1.
    for (int k = 0; k < 3; ++k)
    {
        bool smallest = true;
        for (int later = k + 1; later < 4; ++later)
            smallest = smallest && w[k] < w[later];
        if (smallest)
            return k;
    }
    return 3;
}
}

int FindProbeTetrahedron(const LightProbes& probes, const Vector3f& point, int start, float weights[4], float& extrusion)
{
    const int cellCount = probes.GetTetrahedronCount();
    int index = start >= 0 && start < cellCount ? start : 0;
    extrusion = 0.0f;
    // At most one step per cell, so a malformed neighbour graph cannot loop forever.
    for (int step = 0; step < cellCount; ++step)
    {
        const ProbeTetrahedron& cell = probes.tetrahedra[index];
        if (!ValidCell(probes, cell))
        {
            weights[0] = weights[1] = weights[2] = weights[3] = 0.0f;
            return -1;
        }
        if (cell.IsOuter())
            OuterCellBarycentrics(probes, cell, point, weights, extrusion);
        else
            TetrahedronBarycentrics(probes, cell, point, weights);
        if (weights[0] >= 0.0f && weights[1] >= 0.0f && weights[2] >= 0.0f && weights[3] >= 0.0f)
            break;
        const int next = cell.neighbours[FaceToCross(weights)];
        // With no neighbour to enter, the walk ends here with a negative weight, and the blend
        // extrapolates from this cell.
        if (next < 0 || next >= cellCount)
            break;
        index = next;
    }
    return index;
}

void InterpolateLightProbes(const LightProbes& probes, const Vector3f& point, int32_t* rendererCellCache,
                            float result[kLightProbeCoefficientCount], int& cellHint, float weights[4], float* extrusion)
{
    std::memset(result, 0, sizeof(float) * kLightProbeCoefficientCount);
    const int cellCount = probes.GetTetrahedronCount();
    if (cellCount == 0)
    {
        cellHint = -1;
        weights[0] = weights[1] = weights[2] = weights[3] = 0.0f;
        return;
    }
    if ((cellHint < 0 || cellHint >= cellCount) && rendererCellCache != nullptr)
        cellHint = *rendererCellCache;
    float t = 0.0f;
    cellHint = FindProbeTetrahedron(probes, point, cellHint, weights, t);
    if (extrusion != nullptr)
        *extrusion = t;
    // A broken cell leaves the result at zero and the renderer's remembered cell unchanged.
    if (cellHint < 0 || cellHint >= cellCount)
        return;
    if (rendererCellCache != nullptr)
        *rendererCellCache = cellHint;
    const ProbeTetrahedron& cell = probes.tetrahedra[cellHint];
    const int probeCount = cell.IsOuter() ? 3 : 4;
    for (int k = 0; k < probeCount; ++k)
    {
        const float* source = &probes.coefficients[size_t(cell.indices[k]) * kLightProbeCoefficientCount];
        for (int c = 0; c < kLightProbeCoefficientCount; ++c)
            result[c] += weights[k] * source[c];
    }
}
