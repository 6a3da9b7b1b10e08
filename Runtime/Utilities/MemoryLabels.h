#pragma once
// Memory labels: every allocation names one. Ids 0-85 are the named labels, 86 is the separator,
// 87-172 are the temporary twins (label n + 87, named "<name>Temp") served by the calling thread's
// stack allocator. Ids above 172 have no allocator and are reported as "Custom".

#include <cstdint>

#define TARNU_MEMORY_LABELS(X) \
    X(Default) X(Permanent) X(NewDelete) X(MallocFree) X(Thread) X(PVS) X(Manager) \
    X(DynamicGeometry) X(VertexData) X(ImmediateGeometry) X(Geometry) X(BatchedGeometry) \
    X(Particles) X(Texture) X(Shader) X(TextureCache) X(GfxDevice) X(GfxThread) X(Animation) \
    X(Audio) X(AudioData) X(AudioProcessing) X(FMOD) X(Font) X(Physics) X(Serialization) X(IO) \
    X(IO2) X(ThreadStack) X(TextAsset) X(GarbageCollector) X(GLib) X(GLibImage) X(Mono) \
    X(MonoCode) X(BaseObject) X(Resource) X(Renderer) X(Transform) X(File) X(TempOverflow) \
    X(Network) X(WebCam) X(Profiler) X(MemoryProfiler) X(MemoryProfilerString) X(Skinning) \
    X(Terrain) X(Shadow) X(STL) X(String) X(StaticString) X(DynamicArray) X(UTF16String) \
    X(Utility) X(Curl) X(PoolAlloc) X(Navigation) X(AssetServerCache) X(TypeTree) \
    X(ScriptManager) X(Substance) X(EditorGui) X(EditorUtility) X(VersionControl) X(UndoBuffer) \
    X(AssetDatabase) X(PreviewImage) X(FBXImporter) X(WiiDefault1) X(WiiDefault2) X(WiiRVLAux1) \
    X(WiiRVLAux2) X(WiiRenderTexture) X(WiiStrapReminder) X(WiiHBM) X(WiiMovie) X(WiiInput) \
    X(WiiNand) X(WiiVI) X(WiiSkinning) X(WiiPThreads) X(PS3VideoMemory) X(PS3RingBuffers) \
    X(PS3RSXBuffers) X(PS3DelayedRelease)

enum MemoryLabel : int32_t
{
#define TARNU_NAMED_LABEL(name) kMem##name,
    TARNU_MEMORY_LABELS(TARNU_NAMED_LABEL)
#undef TARNU_NAMED_LABEL
    kMemLabelSeperator,
#define TARNU_TEMP_LABEL(name) kMem##name##Temp,
    TARNU_MEMORY_LABELS(TARNU_TEMP_LABEL)
#undef TARNU_TEMP_LABEL
    kMemLabelCount
};

constexpr int32_t kNamedMemoryLabelCount = kMemLabelSeperator;
constexpr int32_t kFirstTempMemoryLabel = kMemLabelSeperator + 1;
static_assert(kNamedMemoryLabelCount == 86 && kMemDefaultTemp == 87 && kMemLabelCount == 173,
              "memory label ids are fixed");

// The temporary twin of a named label.
constexpr MemoryLabel GetTempMemoryLabel(MemoryLabel named) { return MemoryLabel(named + kFirstTempMemoryLabel); }

// The report name of a label: its table entry, or "Custom" for an id outside 0-172.
const char* GetMemoryLabelName(MemoryLabel label);
