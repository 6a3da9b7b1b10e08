/*
 * Keeps the one kit that the engine reaches through GetOcclusionKit, with a built-in kit as the
 * default and as the replacement for null. The built-in kit gives out no data, gate states or
 * queries, and its remaining answers are neutral ones that hide nothing.
 */
#include "Runtime/Camera/OcclusionKit.h"

#include "Runtime/Utilities/Log.h"

namespace
{
// No occlusion-culling library exists on this platform: every data block is refused (which the
// scene settings treat as a level without occlusion data), and that is said once.
class PlayerOcclusionKit : public OcclusionKit
{
public:
    OcclusionData* LoadData(const uint8_t*, size_t) override
    {
        if (!m_Reported)
        {
            LogString("Occlusion culling data is not supported on this platform: cameras cull by their frustum only");
            m_Reported = true;
        }
        return nullptr;
    }
    void ReleaseData(OcclusionData*) override {}
    size_t GetDataSize(const OcclusionData&) override { return 0; }
    const uint8_t* GetDataBytes(const OcclusionData&) override { return nullptr; }
    int GetObjectCount(const OcclusionData&) override { return 0; }
    int GetObjectUserIndex(const OcclusionData&, int) override { return -1; }
    int GetGateCount(const OcclusionData&) override { return 0; }
    int GetGateUserIndex(const OcclusionData&, int) override { return -1; }
    size_t GetGateStateSize(const OcclusionData&) override { return 0; }
    OcclusionGateStates* CreateGateStates(const OcclusionData&, void*) override { return nullptr; }
    void DestroyGateStates(OcclusionGateStates*) override {}
    void SetGateOpen(OcclusionGateStates&, int, bool) override {}
    OcclusionQuery* CreateQuery(const OcclusionData&) override { return nullptr; }
    void AttachGateStates(OcclusionQuery&, OcclusionGateStates*) override {}
    void DestroyQuery(OcclusionQuery*) override {}
    // Clears the count so that a caller reads no objects from the untouched array; the status 0
    // differs from kQueryExact.
    int RunQuery(OcclusionQuery&, int, const OcclusionCamera&, void*, int*, int& count) override
    {
        count = 0;
        return 0;
    }
    // Visible is the answer that never drops a box.
    bool IsBoxVisible(const void*, const Vector3f&, const Vector3f&) override { return true; }

private:
    bool m_Reported = false;
};

PlayerOcclusionKit gPlayerKit;
// Never null, which is what lets GetOcclusionKit dereference it without a test.
OcclusionKit* gKit = &gPlayerKit;
}

OcclusionKit& GetOcclusionKit()
{
    return *gKit;
}

// The kit is not owned and must outlive its installation. Handles made by the previous kit are not
// released here.
void SetOcclusionKit(OcclusionKit* kit)
{
    gKit = kit != nullptr ? kit : &gPlayerKit;
}
