#include "Runtime/Mono/MonoLiveness.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <mono/metadata/attrdefs.h>
#include <mono/metadata/profiler.h>

// The collector's own switch (exported by the non-moving collector's library); nestable.
extern "C" void GC_disable(void);
extern "C" void GC_enable(void);
// A class's static storage in a domain (exported by the runtime, not declared in its headers).
extern "C" void* mono_vtable_get_static_field_data(MonoVTable* vtable);

namespace
{
constexpr unsigned kMinimumCapacity = 1000;
constexpr int kReportBatchSize = 64;
// Arrays drain the traversal stack after this many elements, keeping it small.
constexpr uint32_t kArrayDrainInterval = 64;
constexpr uint32_t kSpecialStaticMark = 0x80000000u;

// Where the references of a class's instances (or of a value of a value type) lie: byte offsets
// from the object start (from the data start for values), value-type fields flattened in.
struct ReferenceLayout
{
    std::vector<int32_t> offsets;
};

struct LayoutKey
{
    ScriptingClass* klass;
    bool asValue;
    bool operator==(const LayoutKey& other) const { return klass == other.klass && asValue == other.asValue; }
};

struct LayoutKeyHash
{
    size_t operator()(const LayoutKey& key) const { return std::hash<void*>()(key.klass) * 2 + key.asValue; }
};

// Layouts stay valid while the classes live (the domain is never unloaded); main thread only.
std::unordered_map<LayoutKey, ReferenceLayout, LayoutKeyHash>& LayoutCache()
{
    static std::unordered_map<LayoutKey, ReferenceLayout, LayoutKeyHash> cache;
    return cache;
}

const ReferenceLayout& GetLayout(ScriptingClass* klass, bool asValue);

// The class a value-type field is traversed with, or null when the field holds no references of
// its own kind: enums and strings hold none; references are reported by isReference.
ScriptingClass* FieldValueClass(MonoType* type, bool& isReference)
{
    isReference = false;
    switch (mono_type_get_type(type))
    {
    case MONO_TYPE_VALUETYPE:
    case MONO_TYPE_GENERICINST:
    {
        ScriptingClass* klass = mono_class_from_mono_type(type);
        if (klass == nullptr)
            return nullptr;
        if (!mono_class_is_valuetype(klass))
        {
            isReference = true;
            return nullptr;
        }
        return mono_class_is_enum(klass) ? nullptr : klass;
    }
    case MONO_TYPE_CLASS: case MONO_TYPE_ARRAY: case MONO_TYPE_OBJECT: case MONO_TYPE_SZARRAY:
        isReference = true;
        return nullptr;
    default:
        return nullptr;
    }
}

void AppendFieldReferences(MonoClassField* field, int32_t base, std::vector<int32_t>& offsets)
{
    bool isReference = false;
    ScriptingClass* valueClass = FieldValueClass(mono_field_get_type(field), isReference);
    const int32_t offset = base + static_cast<int32_t>(mono_field_get_offset(field));
    if (isReference)
        offsets.push_back(offset);
    else if (valueClass != nullptr)
    {
        // The nested value's field offsets include an object header it does not have.
        for (int32_t inner : GetLayout(valueClass, true).offsets)
            offsets.push_back(offset + inner);
    }
}

const ReferenceLayout& GetLayout(ScriptingClass* klass, bool asValue)
{
    auto& cache = LayoutCache();
    const LayoutKey key = { klass, asValue };
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    ReferenceLayout layout;
    const int32_t base = asValue ? -static_cast<int32_t>(sizeof(MonoObject)) : 0;
    for (ScriptingClass* level = klass; level != nullptr; level = mono_class_get_parent(level))
    {
        void* iterator = nullptr;
        while (MonoClassField* field = mono_class_get_fields(level, &iterator))
        {
            if (!(mono_field_get_flags(field) & MONO_FIELD_ATTR_STATIC))
                AppendFieldReferences(field, base, layout.offsets);
        }
    }
    return cache.emplace(key, std::move(layout)).first->second;
}

bool ClassHoldsReferences(ScriptingClass* klass)
{
    if (mono_class_get_rank(klass) > 0)
    {
        ScriptingClass* element = mono_class_get_element_class(klass);
        return !mono_class_is_valuetype(element) || !GetLayout(element, true).offsets.empty();
    }
    return !GetLayout(klass, false).offsets.empty();
}

bool PassesFilter(ScriptingClass* klass, ScriptingClass* filter)
{
    return filter == nullptr || klass == filter || mono_class_is_subclass_of(klass, filter, false);
}

// The static fields of one class that can hold references: references, and values of value types
// that hold some (with the value's class).
struct StaticReferences
{
    ScriptingClass* klass;
    std::vector<std::pair<MonoClassField*, ScriptingClass*>> fields;
};

// A generic type definition (its own name, or an enclosing one, carries the arity mark) has no
// static storage of its own; its instantiations (generic instance types) have.
bool IsGenericDefinition(ScriptingClass* klass)
{
    if (mono_type_get_type(mono_class_get_type(klass)) == MONO_TYPE_GENERICINST)
        return false;
    for (ScriptingClass* level = klass; level != nullptr; level = mono_class_get_nesting_type(level))
    {
        if (std::strchr(mono_class_get_name(level), '`') != nullptr)
            return true;
    }
    return false;
}

// A generic instance over parameters (the runtime makes such for shared generic code) has no
// storage of its own either, and the runtime refuses to lay it out. It shows as a field, of the
// class or of a value it holds, whose type is a generic parameter.
bool HasParameterTypedField(ScriptingClass* klass, int depth)
{
    for (ScriptingClass* level = klass; level != nullptr && depth < 8; level = mono_class_get_parent(level))
    {
        void* iterator = nullptr;
        while (MonoClassField* field = mono_class_get_fields(level, &iterator))
        {
            MonoType* type = mono_field_get_type(field);
            if (mono_type_is_generic_parameter(type))
                return true;
            if (mono_type_get_type(type) == MONO_TYPE_GENERICINST)
            {
                ScriptingClass* valueClass = mono_class_from_mono_type(type);
                if (valueClass != klass && mono_class_is_valuetype(valueClass) && HasParameterTypedField(valueClass, depth + 1))
                    return true;
            }
        }
    }
    return false;
}

StaticReferences CollectStaticReferences(ScriptingClass* klass, bool genericInstance)
{
    StaticReferences statics = { klass, {} };
    if (IsGenericDefinition(klass) || (genericInstance && HasParameterTypedField(klass, 0)))
        return statics;
    void* iterator = nullptr;
    while (MonoClassField* field = mono_class_get_fields(klass, &iterator))
    {
        const uint32_t flags = mono_field_get_flags(field);
        if (!(flags & MONO_FIELD_ATTR_STATIC) || (flags & MONO_FIELD_ATTR_LITERAL))
            continue;
        bool isReference = false;
        ScriptingClass* valueClass = FieldValueClass(mono_field_get_type(field), isReference);
        if (isReference || (valueClass != nullptr && !GetLayout(valueClass, true).offsets.empty()))
            statics.fields.emplace_back(field, isReference ? nullptr : valueClass);
    }
    return statics;
}

// Every class the runtime has loaded (the core library's and generic instantiations included),
// recorded as it loads. Walks take the newly recorded classes and keep those with static reference
// fields; finding the fields loads further classes, which are recorded meanwhile (the record's lock
// is never held while the runtime runs). Classes of an image that unloads are forgotten, and so are
// all generic instantiations when the image had classes loaded, since their arguments may come from
// it; an image closed without any (a probe of the assembly search) leaves them.
struct LoadedClass
{
    ScriptingClass* klass;
    MonoImage* image;
    bool genericInstance;
};

struct ClassRecord
{
    std::mutex recordMutex;
    std::vector<LoadedClass> recordedClasses;
    std::unordered_set<MonoImage*> imagesWithClasses;
    // Only walks and image unloads (main thread) touch these.
    std::mutex staticsMutex;
    std::vector<std::pair<LoadedClass, StaticReferences>> classesWithStatics;
};

// Never destroyed: the runtime's threads load classes, and so append to the record, until the
// process is gone, after exit has run the destructors of static objects.
ClassRecord& Record()
{
    static ClassRecord* record = new ClassRecord();
    return *record;
}

bool IsForgotten(const LoadedClass& loaded, MonoImage* image, bool imageHadClasses)
{
    return loaded.image == image || (loaded.genericInstance && imageHadClasses);
}

void RecordLoadedClass(MonoProfiler*, MonoClass* klass)
{
    const bool genericInstance = mono_type_get_type(mono_class_get_type(klass)) == MONO_TYPE_GENERICINST;
    MonoImage* image = mono_class_get_image(klass);
    ClassRecord& record = Record();
    std::lock_guard<std::mutex> lock(record.recordMutex);
    record.recordedClasses.push_back(LoadedClass{ klass, image, genericInstance });
    record.imagesWithClasses.insert(image);
}

void ForgetClassesOfImage(MonoProfiler*, MonoImage* image)
{
    ClassRecord& record = Record();
    std::lock_guard<std::mutex> staticsLock(record.staticsMutex);
    std::lock_guard<std::mutex> recordLock(record.recordMutex);
    const bool hadClasses = record.imagesWithClasses.erase(image) != 0;
    auto forgotten = [image, hadClasses](const LoadedClass& loaded) { return IsForgotten(loaded, image, hadClasses); };
    std::vector<LoadedClass>& recorded = record.recordedClasses;
    recorded.erase(std::remove_if(recorded.begin(), recorded.end(), forgotten), recorded.end());
    auto& withStatics = record.classesWithStatics;
    withStatics.erase(std::remove_if(withStatics.begin(), withStatics.end(),
                                     [&](const std::pair<LoadedClass, StaticReferences>& entry) { return forgotten(entry.first); }),
                      withStatics.end());
}

// Moves the recorded classes into the walk's list until no more arrive. Holds the record's statics lock.
void TakeRecordedClasses(ClassRecord& record)
{
    for (;;)
    {
        std::vector<LoadedClass> recorded;
        {
            std::lock_guard<std::mutex> lock(record.recordMutex);
            recorded.swap(record.recordedClasses);
        }
        if (recorded.empty())
            return;
        for (const LoadedClass& loaded : recorded)
        {
            StaticReferences statics = CollectStaticReferences(loaded.klass, loaded.genericInstance);
            if (!statics.fields.empty())
                record.classesWithStatics.emplace_back(loaded, std::move(statics));
        }
    }
}
}

void StartLivenessClassRecord()
{
    static MonoProfilerHandle profiler = nullptr;
    if (profiler != nullptr)
        return;
    profiler = mono_profiler_create(nullptr);
    mono_profiler_set_class_loaded_callback(profiler, RecordLoadedClass);
    mono_profiler_set_image_unloading_callback(profiler, ForgetClassesOfImage);
}

struct LivenessState
{
    size_t reportStart = 0;
    std::vector<ScriptingObject*> found;
    std::unordered_set<ScriptingObject*> marked;
    ScriptingClass* filter = nullptr;
    std::vector<ScriptingObject*> process;
    LivenessReportCallback callback = nullptr;
    void* userData = nullptr;

    void MarkAndPush(ScriptingObject* object)
    {
        if (object == nullptr || marked.count(object) != 0)
            return;
        ScriptingClass* klass = mono_object_get_class(object);
        const bool holdsReferences = ClassHoldsReferences(klass);
        if (!holdsReferences && filter != nullptr && !PassesFilter(klass, filter))
            return;
        marked.insert(object);
        found.push_back(object);
        if (holdsReferences)
            process.push_back(object);
    }

    void VisitSlots(const uint8_t* base, const std::vector<int32_t>& offsets)
    {
        for (int32_t offset : offsets)
        {
            ScriptingObject* value = nullptr;
            std::memcpy(&value, base + offset, sizeof(value));
            MarkAndPush(value);
        }
    }

    void TraverseArray(ScriptingArray* array, ScriptingClass* arrayClass)
    {
        ScriptingClass* element = mono_class_get_element_class(arrayClass);
        const uint32_t length = static_cast<uint32_t>(mono_array_length(array));
        const bool valueElements = mono_class_is_valuetype(element);
        const ReferenceLayout* layout = valueElements ? &GetLayout(element, true) : nullptr;
        if (layout != nullptr && layout->offsets.empty())
            return;
        const int elementSize = mono_array_element_size(arrayClass);
        for (uint32_t i = 0; i < length; ++i)
        {
            const uint8_t* address = reinterpret_cast<const uint8_t*>(mono_array_addr_with_size(array, elementSize, i));
            if (layout != nullptr)
                VisitSlots(address, layout->offsets);
            else
            {
                ScriptingObject* value = nullptr;
                std::memcpy(&value, address, sizeof(value));
                MarkAndPush(value);
            }
            if ((i + 1) % kArrayDrainInterval == 0)
                Drain();
        }
    }

    void Drain()
    {
        while (!process.empty())
        {
            ScriptingObject* object = process.back();
            process.pop_back();
            ScriptingClass* klass = mono_object_get_class(object);
            if (mono_class_get_rank(klass) > 0)
                TraverseArray(reinterpret_cast<ScriptingArray*>(object), klass);
            else
                VisitSlots(reinterpret_cast<const uint8_t*>(object), GetLayout(klass, false).offsets);
        }
    }

    void Report()
    {
        ScriptingObject* batch[kReportBatchSize];
        int count = 0;
        for (size_t i = reportStart; i < found.size(); ++i)
        {
            if (!PassesFilter(mono_object_get_class(found[i]), filter))
                continue;
            batch[count++] = found[i];
            if (count == kReportBatchSize)
            {
                callback(batch, count, userData);
                count = 0;
            }
        }
        if (count > 0)
            callback(batch, count, userData);
    }
};

LivenessState* liveness_calculation_begin(ScriptingClass* filter, unsigned initialCapacity, LivenessReportCallback callback, void* userData)
{
    LivenessState* state = new LivenessState();
    const unsigned capacity = std::max(initialCapacity, kMinimumCapacity);
    state->found.reserve(capacity * 4);
    state->marked.reserve(capacity * 4);
    state->process.reserve(capacity);
    state->filter = filter;
    state->callback = callback;
    state->userData = userData;
    GC_disable();
    return state;
}

void liveness_calculation_from_statics(LivenessState* state)
{
    state->reportStart = state->found.size();
    state->process.clear();
    MonoDomain* domain = mono_domain_get();
    ClassRecord& record = Record();
    std::lock_guard<std::mutex> lock(record.staticsMutex);
    TakeRecordedClasses(record);
    for (const auto& [loaded, statics] : record.classesWithStatics)
    {
        // The storage is read as it stands: a class whose initializer has not run holds nothing
        // yet, and the walk runs no initializer.
        MonoVTable* vtable = mono_class_vtable(domain, loaded.klass);
        const uint8_t* storage = vtable != nullptr ? static_cast<const uint8_t*>(mono_vtable_get_static_field_data(vtable)) : nullptr;
        if (storage == nullptr)
            continue;
        for (const auto& [field, valueClass] : statics.fields)
        {
            // Thread and context statics carry a special-storage mark (the top bit) instead of an
            // offset in the class's storage.
            const uint32_t offset = mono_field_get_offset(field);
            if (offset & kSpecialStaticMark)
                continue;
            const uint8_t* value = storage + offset;
            if (valueClass == nullptr)
            {
                ScriptingObject* reference = nullptr;
                std::memcpy(&reference, value, sizeof(reference));
                state->MarkAndPush(reference);
            }
            else
                state->VisitSlots(value, GetLayout(valueClass, true).offsets);
        }
    }
    state->Drain();
    state->Report();
}

void liveness_calculation_from_root(ScriptingObject* root, LivenessState* state)
{
    state->reportStart = state->found.size();
    state->process.clear();
    if (root != nullptr)
        state->process.push_back(root);
    state->Drain();
    state->Report();
}

void liveness_calculation_end(LivenessState* state)
{
    GC_enable();
    delete state;
}
