#pragma once
// An agent's cache of the up to 8 wall segments nearest to where they were last gathered, sorted
// by distance. A wall is a mesh border or an edge to a polygon the agent's filter rejects.

#include <cstdint>

#include "Runtime/NavMesh/NavFilter.h"
#include "Runtime/NavMesh/NavMeshQuery.h"

class nmLocalWalls
{
public:
    static const int kMaxSegments = 8;

    struct Segment
    {
        float p[3];
        float q[3];
        float distSq;   // squared 2D distance from the centre
    };

    nmLocalWalls() { Reset(); }

    // No segments, centre far away so the next distance check regathers.
    void Reset();
    // Regathers the walls around ref within range of position; ref 0 resets.
    void Update(nmNavRef ref, const float* position, float range, nmMeshQuery* query, const nmPassFilter* filter);
    // Keeps the 8 closest; an equal distance goes after those already held.
    void AddSegment(float distSq, const float* segment);

    const float* GetCentre() const { return centre; }
    int GetCount() const { return count; }
    const Segment& GetSegment(int i) const { return segments[i]; }

private:
    float centre[3];
    Segment segments[kMaxSegments];
    int32_t count;
};
