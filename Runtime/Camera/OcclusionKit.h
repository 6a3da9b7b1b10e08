#pragma once
// The occlusion-culling kit: the precomputed visibility data of a level is an opaque block that a
// kit loads and answers queries on. The engine only hands it the bytes, the camera and the gate
// (portal) states, and reads back which occlusion objects are visible; afterwards the query's
// working memory serves as the buffer against which other boxes are tested. The player installs
// a kit that refuses every block (culling is then by frustum only); tests install their own.

#include <cstddef>
#include <cstdint>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Plane.h"
#include "Runtime/Math/Vector3.h"

struct OcclusionData;
struct OcclusionQuery;
struct OcclusionGateStates;

// What a query sees of the camera: the culling planes beyond the first six are extra planes.
struct OcclusionCamera
{
    Matrix4x4f worldToClip;
    Vector3f position;
    const Plane* extraPlanes = nullptr;
    int extraPlaneCount = 0;
};

class OcclusionKit
{
public:
    // Bytes of the working memory of one query (16-byte aligned).
    static constexpr size_t kWorkingMemorySize = 34816;
    // The status of a query whose every returned object is visible without further tests.
    static constexpr int kQueryExact = 1;

    virtual ~OcclusionKit() = default;

    // A handle over the kit's own validated copy of the bytes, or null when it refuses them.
    virtual OcclusionData* LoadData(const uint8_t* bytes, size_t size) = 0;
    virtual void ReleaseData(OcclusionData* data) = 0;
    // The data as stored, for writing it back.
    virtual size_t GetDataSize(const OcclusionData& data) = 0;
    virtual const uint8_t* GetDataBytes(const OcclusionData& data) = 0;

    virtual int GetObjectCount(const OcclusionData& data) = 0;
    virtual int GetObjectUserIndex(const OcclusionData& data, int object) = 0;
    virtual int GetGateCount(const OcclusionData& data) = 0;
    virtual int GetGateUserIndex(const OcclusionData& data, int gate) = 0;

    // Gate states live in a zeroed buffer of GetGateStateSize bytes that the caller owns.
    virtual size_t GetGateStateSize(const OcclusionData& data) = 0;
    virtual OcclusionGateStates* CreateGateStates(const OcclusionData& data, void* buffer) = 0;
    virtual void DestroyGateStates(OcclusionGateStates* states) = 0;
    virtual void SetGateOpen(OcclusionGateStates& states, int gate, bool open) = 0;

    virtual OcclusionQuery* CreateQuery(const OcclusionData& data) = 0;
    virtual void AttachGateStates(OcclusionQuery& query, OcclusionGateStates* states) = 0;
    virtual void DestroyQuery(OcclusionQuery* query) = 0;
    // Runs with workingMemory (kWorkingMemorySize bytes) as the kit's memory; fills objects
    // (capacity: the object count) with the indices of the visible objects, sets count and
    // returns the status. Afterwards workingMemory is the occlusion buffer for IsBoxVisible.
    virtual int RunQuery(OcclusionQuery& query, int queryMode, const OcclusionCamera& camera, void* workingMemory,
                         int* objects, int& count) = 0;
    virtual bool IsBoxVisible(const void* occlusionBuffer, const Vector3f& minimum, const Vector3f& maximum) = 0;
};

// The installed kit; the player's own until another is installed. Null restores the player's.
OcclusionKit& GetOcclusionKit();
void SetOcclusionKit(OcclusionKit* kit);
