/*
 * Stores occlusion scenes as a flat byte stream and answers visibility queries on them by brute
 * force: a box is hidden only when a single occluder box contains it, wherever the camera is.
 * BuildTestOcclusionData writes the stream and LoadData checks it and turns it into an
 * OcclusionData. A query borrows that data, and optionally a set of gate states, so both must
 * outlive its use. RunQuery copies the occluders into the caller's working memory, which
 * IsBoxVisible then reads, so the buffer has to be filled by a query before boxes are tested
 * against it. Counters of live data and queries follow each creation and release.
 */
#include "Tests/Native/SceneRendering/TestOcclusionKit.h"

#include <cstring>

struct OcclusionData
{
    // A copy of the loaded stream, so GetDataBytes and GetDataSize don't depend on the caller's
    // buffer.
    std::vector<uint8_t> bytes;
    std::vector<TestOcclusionObject> objects;
    std::vector<int> gates;
    std::vector<AABB> occluders;
};

struct OcclusionGateStates
{
    // Points into the buffer given to CreateGateStates, one byte per gate. It isn't owned, so
    // deleting the states leaves the buffer alone.
    uint8_t* open;
    int count;
};

struct OcclusionQuery
{
    const OcclusionData* data;
    // While this is null, objects with a gate of 0 or more are left out of the results.
    OcclusionGateStates* gates = nullptr;
};

namespace
{
const char kMagic[4] = {'T', 'O', 'K', '1'};

struct Writer
{
    std::vector<uint8_t> bytes;
    // Values are copied in memory layout and byte order, without padding between them, and
    // Reader::Raw mirrors this.
    void Raw(const void* data, size_t size) { bytes.insert(bytes.end(), (const uint8_t*)data, (const uint8_t*)data + size); }
    void Int(int32_t value) { Raw(&value, 4); }
    void Box(const AABB& box)
    {
        const Vector3f minimum = box.GetMin(), maximum = box.GetMax();
        Raw(&minimum, 12);
        Raw(&maximum, 12);
    }
};

struct Reader
{
    const uint8_t* data;
    size_t size, position = 0;
    bool Raw(void* out, size_t count)
    {
        // position never exceeds size, so the subtraction can't wrap, whereas position + count
        // might overflow. A failed read leaves position unmoved.
        if (size - position < count)
            return false;
        std::memcpy(out, data + position, count);
        position += count;
        return true;
    }
    bool Int(int32_t& value) { return Raw(&value, 4); }
    // Int has already moved past the count when the remaining bytes are measured. With 100 bytes
    // left and 32-byte elements, at most 3 are accepted, so a corrupt count is refused before it
    // can size a vector.
    bool Count(int32_t& value, size_t elementSize) { return Int(value) && value >= 0 && size_t(value) <= (size - position) / elementSize; }
    bool Box(AABB& box)
    {
        Vector3f minimum, maximum;
        if (!Raw(&minimum, 12) || !Raw(&maximum, 12))
            return false;
        // AABB takes centre and half size: corners (0,0,0) and (2,4,6) give (1,2,3) for both.
        box = AABB((minimum + maximum) * 0.5f, (maximum - minimum) * 0.5f);
        return true;
    }
};

bool Inside(const AABB& inner, const AABB& outer)
{
    const Vector3f a = inner.GetMin(), b = inner.GetMax(), c = outer.GetMin(), d = outer.GetMax();
    // Touching faces count as inside, so a box equal to its occluder is hidden by it.
    return a.x >= c.x && a.y >= c.y && a.z >= c.z && b.x <= d.x && b.y <= d.y && b.z <= d.z;
}
}

std::vector<uint8_t> BuildTestOcclusionData(const std::vector<TestOcclusionObject>& objects, const std::vector<int>& gateUserIndices,
                                            const std::vector<AABB>& occluders)
{
    Writer writer;
    // The stream is the magic, then objects, gates and occluders, each list led by its count.
    // LoadData must read in the same order.
    writer.Raw(kMagic, 4);
    writer.Int(int32_t(objects.size()));
    for (const TestOcclusionObject& object : objects)
    {
        writer.Int(object.userIndex);
        writer.Int(object.gate);
        writer.Box(object.bounds);
    }
    writer.Int(int32_t(gateUserIndices.size()));
    for (int gate : gateUserIndices)
        writer.Int(gate);
    writer.Int(int32_t(occluders.size()));
    for (const AABB& box : occluders)
        writer.Box(box);
    return writer.bytes;
}

OcclusionData* TestOcclusionKit::LoadData(const uint8_t* bytes, size_t size)
{
    Reader reader{bytes, size};
    char magic[4];
    if (!reader.Raw(magic, 4) || std::memcmp(magic, kMagic, 4) != 0)
        return nullptr;
    OcclusionData data;
    int32_t count = 0;
    // 32 bytes per object: two 4-byte integers and a 24-byte box.
    if (!reader.Count(count, 32))
        return nullptr;
    data.objects.resize(count);
    for (TestOcclusionObject& object : data.objects)
    {
        if (!reader.Int(object.userIndex) || !reader.Int(object.gate) || !reader.Box(object.bounds))
            return nullptr;
    }
    if (!reader.Count(count, 4))
        return nullptr;
    data.gates.resize(count);
    // Count has already confirmed 4 bytes for each gate, so these reads can't run short.
    for (int& gate : data.gates)
        reader.Int(gate);
    if (!reader.Count(count, 24))
        return nullptr;
    data.occluders.resize(count);
    for (AABB& box : data.occluders)
        reader.Box(box);
    // Leftover bytes mean the stream doesn't match the layout, so it is refused.
    if (reader.position != size)
        return nullptr;
    data.bytes.assign(bytes, bytes + size);
    // Counted only after every check has passed, so a refused stream leaves liveData unchanged.
    ++liveData;
    return new OcclusionData(std::move(data));
}

void TestOcclusionKit::ReleaseData(OcclusionData* data)
{
    // The comparison yields 1 or 0, so releasing null changes nothing.
    liveData -= data != nullptr;
    delete data;
}

size_t TestOcclusionKit::GetDataSize(const OcclusionData& data) { return data.bytes.size(); }
const uint8_t* TestOcclusionKit::GetDataBytes(const OcclusionData& data) { return data.bytes.data(); }
int TestOcclusionKit::GetObjectCount(const OcclusionData& data) { return int(data.objects.size()); }
int TestOcclusionKit::GetObjectUserIndex(const OcclusionData& data, int object) { return data.objects[object].userIndex; }
int TestOcclusionKit::GetGateCount(const OcclusionData& data) { return int(data.gates.size()); }
int TestOcclusionKit::GetGateUserIndex(const OcclusionData& data, int gate) { return data.gates[gate]; }
size_t TestOcclusionKit::GetGateStateSize(const OcclusionData& data) { return data.gates.size(); }

OcclusionGateStates* TestOcclusionKit::CreateGateStates(const OcclusionData& data, void* buffer)
{
    // The buffer needs GetGateStateSize bytes. Its contents are taken as they are, so a gate keeps
    // the byte found there until SetGateOpen writes it.
    return new OcclusionGateStates{static_cast<uint8_t*>(buffer), int(data.gates.size())};
}

void TestOcclusionKit::DestroyGateStates(OcclusionGateStates* states) { delete states; }
void TestOcclusionKit::SetGateOpen(OcclusionGateStates& states, int gate, bool open) { states.open[gate] = open ? 1 : 0; }

OcclusionQuery* TestOcclusionKit::CreateQuery(const OcclusionData& data)
{
    ++liveQueries;
    return new OcclusionQuery{&data};
}

void TestOcclusionKit::AttachGateStates(OcclusionQuery& query, OcclusionGateStates* states) { query.gates = states; }

void TestOcclusionKit::DestroyQuery(OcclusionQuery* query)
{
    liveQueries -= query != nullptr;
    delete query;
}

int TestOcclusionKit::RunQuery(OcclusionQuery& query, int queryMode, const OcclusionCamera&, void* workingMemory, int* objects, int& count)
{
    ++queriesRun;
    lastQueryMode = queryMode;
    const OcclusionData& data = *query.data;
    // The buffer: the occluder count, then the boxes.
    int32_t occluders = int32_t(data.occluders.size());
    // The count sits at offset 0 and the boxes start at 16, so the buffer needs 16 + occluders *
    // sizeof(AABB) bytes and alignment fit for AABB. IsBoxVisible relies on the same offsets.
    std::memcpy(workingMemory, &occluders, 4);
    if (!data.occluders.empty())
        std::memcpy(static_cast<uint8_t*>(workingMemory) + 16, data.occluders.data(), data.occluders.size() * sizeof(AABB));
    // Output only: any incoming value is discarded. The objects array needs room for every object,
    // since all may be visible.
    count = 0;
    for (int i = 0; i < int(data.objects.size()); ++i)
    {
        const TestOcclusionObject& object = data.objects[i];
        // A negative gate means the object is ungated. A gate outside the attached states counts
        // as closed. With three visible objects and the second behind a closed gate, the result is
        // indices 0 and 2, not user indices.
        const bool gateOpen = object.gate < 0 ||
            (query.gates != nullptr && object.gate < query.gates->count && query.gates->open[object.gate] != 0);
        if (gateOpen && IsBoxVisible(workingMemory, object.bounds.GetMin(), object.bounds.GetMax()))
            objects[count++] = i;
    }
    return 0;
}

bool TestOcclusionKit::IsBoxVisible(const void* occlusionBuffer, const Vector3f& minimum, const Vector3f& maximum)
{
    int32_t count = 0;
    std::memcpy(&count, occlusionBuffer, 4);
    const AABB* boxes = reinterpret_cast<const AABB*>(static_cast<const uint8_t*>(occlusionBuffer) + 16);
    const AABB box((minimum + maximum) * 0.5f, (maximum - minimum) * 0.5f);
    for (int i = 0; i < count; ++i)
    {
        // Occluders aren't combined: one spanning 0 to 10 on each axis hides a box from 2 to 4 but
        // not one from 8 to 12, even if a neighbour covers the rest. With no occluders everything
        // is visible.
        if (Inside(box, boxes[i]))
            return false;
    }
    return true;
}
