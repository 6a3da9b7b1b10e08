#pragma once
// The height source the navigation manager installs on the crowd's query when the level carries
// height data: the detail triangles of the polygon under a point probed from a little above it.
// Heights from heightmaps need a heightmap service; none is registered in this build, so the
// heightmap entries only decide that the source is installed.

#include <cstdint>

#include "Runtime/BaseClasses/PPtr.h"
#include "Runtime/NavMesh/NavMeshQuery.h"

struct NavHeightmapEntry
{
    uint32_t words[3];   // handed on to the heightmap service unread
    PPtr<Object> data;
};

struct NavHeightmapList
{
    const NavHeightmapEntry* entries;
    int32_t count;
};

class HeightMeshQuery : public nmHeightQuery
{
public:
    HeightMeshQuery();

    // probeOffset = climb x 1.05.
    void Setup(const nmMeshQuery* query, const NavHeightmapList* heightmaps, float climb);
    // Failure with the input height when the polygon gives none.
    nmResult GetHeight(nmNavRef ref, const float* pos, float* height) const override;

    float GetProbeOffset() const { return m_ProbeOffset; }
    const NavHeightmapList* GetHeightmaps() const { return m_Heightmaps; }

private:
    bool DetailMeshHeight(nmNavRef ref, const float* probe, float& height) const;

    const nmMeshQuery* m_Query;
    const NavHeightmapList* m_Heightmaps;
    float m_ProbeOffset;
};
