#pragma once
// An occlusion kit for tests with a tiny format of its own ("TOK1"): occlusion objects (user
// index, gate or -1, box), gates (user index) and occluder boxes. An object is visible when its
// gate is open (or it has none) and its box is not inside an occluder; the query copies the
// occluders into the working memory, against which other boxes are tested the same way.

#include <cstdint>
#include <vector>

#include "Runtime/Camera/OcclusionKit.h"
#include "Runtime/Math/AABB.h"

struct TestOcclusionObject
{
    int userIndex;
    int gate;
    AABB bounds;
};

std::vector<uint8_t> BuildTestOcclusionData(const std::vector<TestOcclusionObject>& objects, const std::vector<int>& gateUserIndices,
                                            const std::vector<AABB>& occluders);

class TestOcclusionKit : public OcclusionKit
{
public:
    OcclusionData* LoadData(const uint8_t* bytes, size_t size) override;
    void ReleaseData(OcclusionData* data) override;
    size_t GetDataSize(const OcclusionData& data) override;
    const uint8_t* GetDataBytes(const OcclusionData& data) override;
    int GetObjectCount(const OcclusionData& data) override;
    int GetObjectUserIndex(const OcclusionData& data, int object) override;
    int GetGateCount(const OcclusionData& data) override;
    int GetGateUserIndex(const OcclusionData& data, int gate) override;
    size_t GetGateStateSize(const OcclusionData& data) override;
    OcclusionGateStates* CreateGateStates(const OcclusionData& data, void* buffer) override;
    void DestroyGateStates(OcclusionGateStates* states) override;
    void SetGateOpen(OcclusionGateStates& states, int gate, bool open) override;
    OcclusionQuery* CreateQuery(const OcclusionData& data) override;
    void AttachGateStates(OcclusionQuery& query, OcclusionGateStates* states) override;
    void DestroyQuery(OcclusionQuery* query) override;
    int RunQuery(OcclusionQuery& query, int queryMode, const OcclusionCamera& camera, void* workingMemory, int* objects,
                 int& count) override;
    bool IsBoxVisible(const void* occlusionBuffer, const Vector3f& minimum, const Vector3f& maximum) override;

    int liveData = 0;
    int liveQueries = 0;
    int queriesRun = 0;
    int lastQueryMode = -1;
};
