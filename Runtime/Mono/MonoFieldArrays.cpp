/*
 * Moves array and List<T> fields of script instances through the write, read, remap and type tree
 * transfers. TransferManagedArrayField resolves the field into a ManagedArrayBridge, and
 * TransferElements picks a routine by element kind: plain bytes, strings, references, native
 * records or nested objects. The bridge is the state these routines share: Load takes the array
 * and count from the owner, Store puts a new array and count back. Passes that use existing
 * elements must call Load first, while most reads build a fresh array and store it at the end.
 * Type tree building touches no managed array and describes a single sample element.
 */
#include "Runtime/Mono/MonoFieldArrays.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/ManagedFieldSlots.h"
#include "Runtime/Mono/MonoFieldValueKinds.h"
#include "Runtime/Mono/ScriptClassTraits.h"
#include "Runtime/Mono/ScriptFieldTransferPrimitives.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The line the unsupported-enum error of arrays names.
constexpr int kUnsupportedEnumArrayLine = 535;

// The elements are copied to and from the managed array as raw bytes with sizeof as the stride, so
// a further member here would shift every element after the first.
struct LayerMaskElement
{
    uint32_t m_Bits;

    static constexpr bool kSerializeAsPlainData = true;
    static const char* GetTypeString() { return "BitField"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer) { transfer.Transfer(m_Bits, "m_Bits"); }
};

// One reference element: its instance id as two SInt32.
struct ReferenceElement
{
    int32_t instanceID = 0;
};

// One style element in the style record's layout.
struct StyleElement
{
    GUIStyle style;
};
}

template<>
struct SerializeTraits<ReferenceElement> : SerializeTraitsBase<ReferenceElement>
{
    // Two SInt32 of four bytes each make 8.
    static constexpr size_t kMinimumByteSize = 8;
    static const char* GetTypeString() { return "PPtr<$>"; }
    template<class TransferFunction> static void Transfer(ReferenceElement& data, TransferFunction& transfer)
    {
        // The result is assigned back so that a read leaves the stored id in the element; on a
        // write the same call takes the id as its input.
        data.instanceID = TransferPPtrInstanceID(data.instanceID, transfer);
    }
};

template<>
struct SerializeTraits<StyleElement> : SerializeTraitsBase<StyleElement>
{
    // An empty name and the fixed part of the layout.
    static constexpr size_t kMinimumByteSize = 312;
    static const char* GetTypeString() { return GUIStyle::GetTypeString(); }
    template<class TransferFunction> static void Transfer(StyleElement& data, TransferFunction& transfer)
    {
        // Only writing and reading come through here. TransferRecordArray handles the type tree
        // and the remap of styles itself, through TransferTypeTree and TransferRemap.
        if constexpr (TransferFunction::IsWriting())
            data.style.TransferWrite(transfer);
        else if constexpr (TransferFunction::IsReading())
            data.style.TransferRead(transfer);
    }
};

namespace
{
// The managed side of one array field during a transfer.
struct ManagedArrayBridge
{
    // ElementBytes and ElementObject address through this pointer, so it must be set by Load, by
    // Store or directly before either is used.
    ScriptingArray* array = nullptr;
    ScriptingObject* owner = nullptr;   // holds the array: the walked instance or the list
    ScriptingClass* elementClass = nullptr;
    const ScriptClassTraits* elementTraits = nullptr;
    ScriptValueKind elementKind = ScriptValueKind::kNotSerialized;
    MonoVTable* arrayVTable = nullptr;  // of the element class's array class; null: made from the class
    const DefaultConstructor* elementConstructor = nullptr; // of the element class; null: looked up
    int fieldOffset = 0;                // of the array field, or of the list's "_items"
    int countOffset = -1;               // of the list's "_size", -1 for a plain array
    // The elements in use, which for a list can be fewer than the slots of its backing array.
    uint32_t count = 0;

    // The list's count: a plain number, read and stored in place.
    int32_t* CountSlotValue() const { return reinterpret_cast<int32_t*>(FieldAddress(owner, countOffset)); }

    // Takes array and count from the owner as they are now. Without an owner both are left empty,
    // so loops over count do nothing.
    void Load()
    {
        array = nullptr;
        count = 0;
        if (owner == nullptr)
            return;
        array = LoadReferenceField<ScriptingArray>(owner, fieldOffset);
        const uint32_t length = ScriptingArrayLength(array);
        count = length;
        if (countOffset >= 0)
        {
            const int32_t size = *CountSlotValue();
            // The list's own size is clamped to the backing array, so element loops stay inside
            // it. With 4 slots, a size of -1 gives 0, a size of 3 gives 3 and a size of 9 gives 4.
            count = size < 0 ? 0 : static_cast<uint32_t>(size) < length ? static_cast<uint32_t>(size) : length;
        }
    }

    ScriptingArray* NewArray(uint32_t length) const
    {
        // The cached vtable spares Mono the lookup of the array class; without it the class is
        // resolved in the current domain. Callers check the result for null before they fill
        // elements.
        return arrayVTable != nullptr ? mono_array_new_specific(arrayVTable, length) : mono_array_new(mono_domain_get(), elementClass, length);
    }

    // A new array when there is none or its length differs from count.
    ScriptingArray* EnsureArray(uint32_t length)
    {
        // The comparison uses the slots of the array, not the items of a list: a list of 3 items
        // in an array of 8 gets a new array of 3, whose elements start out null.
        if (array == nullptr || ScriptingArrayLength(array) != length)
            array = NewArray(length);
        return array;
    }

    // Makes newArray the current array and publishes it to the owner. A list also gets its size
    // written, whereas a plain array carries its count as its length. Without an owner only the
    // bridge changes.
    void Store(ScriptingArray* newArray, uint32_t newCount)
    {
        array = newArray;
        count = newCount;
        if (owner == nullptr)
            return;
        StoreReferenceField(owner, fieldOffset, newArray);
        if (countOffset >= 0)
            *CountSlotValue() = static_cast<int32_t>(newCount);
    }

    // The elements' bytes of a plain array, whose managed element size is the native one.
    template<class Element>
    uint8_t* ElementBytes() const { return reinterpret_cast<uint8_t*>(mono_array_addr_with_size(array, sizeof(Element), 0)); }
    // Valid only for arrays of references. mono_array_get does no range check, so index must be
    // below the array's length.
    ScriptingObject* ElementObject(uint32_t index) const { return mono_array_get(array, ScriptingObject*, index); }
};

// The field's "vector" node, its "Array" and one "data" element.
template<class Element>
void ArrayTypeTree(TypeTreeBuildTransfer& transfer, const char* name, TransferMetaFlags fieldFlags, TransferMetaFlags elementFlags,
                   bool alignAfter)
{
    size_t size = 0;
    // The tree describes a type and not values, so one value-initialised element stands for all of
    // them.
    Element element{};
    transfer.BeginField(name, "vector", nullptr, fieldFlags);
    transfer.BeginArray("Array", "Array", &size, kNoTransferFlags);
    transfer.Transfer(element, "data", elementFlags);
    transfer.EndArray();
    // This has to match the Align calls of the write and read paths, or the tree would describe a
    // different layout from the stream's.
    if (alignAfter)
        transfer.Align();
    transfer.EndField();
}

// The elements read straight into a new managed array, as the array read reads them into a
// vector: the count (checked against what remains), the bytes, the alignment.
template<class Element>
void ReadPlainArrayInPlace(ManagedArrayBridge& bridge, ReadStreamTransfer& transfer, bool alignAfter)
{
    const size_t count = transfer.ReadCount(SerializeTraits<Element>::kMinimumByteSize);
    ScriptingArray* array = bridge.NewArray(static_cast<uint32_t>(count));
    // An empty array skips the raw read, because it has no element 0 whose address could be taken.
    if (array != nullptr && count > 0)
    {
        // ElementBytes goes through bridge.array, so the new array has to be set before the bytes
        // are read, ahead of the Store below.
        bridge.array = array;
        transfer.ReadRaw(bridge.ElementBytes<Element>(), count * sizeof(Element));
    }
    else if (count > 0)
        transfer.GetCursor().Skip(count * sizeof(Element));
    // The bytes have been read or skipped by now, so the alignment and the next field start at the
    // same place even when no array could be made.
    if (alignAfter)
        transfer.Align();
    // The field gets the array only once it is filled. A count of zero stores an empty array and
    // not null; a failed allocation leaves the field as it was.
    if (array != nullptr)
        bridge.Store(array, static_cast<uint32_t>(count));
}

// Plain elements whose managed bytes are their native bytes (numbers, math values, enums).
template<class Element, class TransferFunction>
void TransferPlainArray(ManagedArrayBridge& bridge, const char* name, TransferFunction& transfer, TransferMetaFlags fieldFlags,
                        TransferMetaFlags elementFlags, bool alignAfter)
{
    // A remap matches none of these branches, since plain elements hold no references.
    // elementFlags is used only for the type tree's "data" node.
    if constexpr (TransferFunction::IsBuildingTypeTree())
        ArrayTypeTree<Element>(transfer, name, fieldFlags, elementFlags, alignAfter);
    else if constexpr (TransferFunction::IsWriting())
    {
        bridge.Load();
        if constexpr (SerializeTraits<Element>::kAllowBulkTransfer)
        {
            // Straight from the managed array, as the array write writes a vector: count, bytes.
            int32_t count = static_cast<int32_t>(bridge.count);
            // The list's count decides what is written, not the capacity of its array: 5 floats in
            // an array of 8 give a four-byte count and 20 bytes of data.
            transfer.TransferSInt32(count);
            if (count > 0)
                transfer.GetCursor().Write(bridge.ElementBytes<Element>(), bridge.count * sizeof(Element));
        }
        else
        {
            // Elements that cannot go out as one block are copied to a native vector, which the
            // transfer then handles one by one. The copy is guarded because an empty bridge may
            // have no array to address.
            std::vector<Element> elements(bridge.count);
            if (bridge.count > 0)
                std::memcpy(elements.data(), bridge.ElementBytes<Element>(), bridge.count * sizeof(Element));
            transfer.Transfer(elements, name, fieldFlags);
        }
        if (alignAfter)
            transfer.Align();
    }
    else if constexpr (TransferFunction::IsReading())
    {
        if constexpr (SerializeTraits<Element>::kAllowBulkTransfer)
        {
            // The in-place read takes count and bytes from the stream itself, so it is used only
            // without an active resource image. Otherwise the elements go through the transfer's
            // own vector read below.
            if (!transfer.HasActiveResourceImage())
                return ReadPlainArrayInPlace<Element>(bridge, transfer, alignAfter);
        }
        std::vector<Element> elements;
        transfer.Transfer(elements, name, fieldFlags);
        if (alignAfter)
            transfer.Align();
        // The array is made after the elements and the padding have been read, so a failed
        // allocation loses this field's values but not the position of the next field.
        ScriptingArray* array = bridge.NewArray(static_cast<uint32_t>(elements.size()));
        if (array == nullptr)
            return;
        // Needed before the copy, because ElementBytes addresses the array held by the bridge.
        bridge.array = array;
        if (!elements.empty())
            std::memcpy(bridge.ElementBytes<Element>(), elements.data(), elements.size() * sizeof(Element));
        bridge.Store(array, static_cast<uint32_t>(elements.size()));
    }
}

// Transfers an array of managed strings. Without a resource image the texts go directly between
// the stream and managed strings; with one, a read goes through a vector of engine strings. A
// remap does nothing, as strings hold no references.
template<class TransferFunction>
void TransferStringArray(ManagedArrayBridge& bridge, const char* name, TransferFunction& transfer, TransferMetaFlags fieldFlags)
{
    if constexpr (TransferFunction::IsBuildingTypeTree())
        ArrayTypeTree<EngineString>(transfer, name, fieldFlags, kNoTransferFlags, false);
    else if constexpr (TransferFunction::IsWriting())
    {
        // As the array write writes a vector of engine strings: the count, then each text.
        bridge.Load();
        // Load has clamped the count, so the number written here matches the number of texts the
        // loop writes.
        int32_t count = static_cast<int32_t>(bridge.count);
        transfer.TransferSInt32(count);
        for (uint32_t i = 0; i < bridge.count; ++i)
            WriteManagedString(transfer, reinterpret_cast<ScriptingString*>(bridge.ElementObject(i)));
    }
    else if constexpr (TransferFunction::IsReading())
    {
        if (!transfer.HasActiveResourceImage())
        {
            // As the array read reads a vector of engine strings: the checked count, then each text.
            const size_t count = transfer.ReadCount(SerializeTraits<EngineString>::kMinimumByteSize);
            ScriptingArray* array = bridge.NewArray(static_cast<uint32_t>(count));
            // Each text is read even when the array could not be made, which keeps the stream in
            // step for the next field.
            for (size_t i = 0; i < count; ++i)
            {
                ScriptingString* text = ReadManagedString(transfer);
                // mono_array_setref stores through the garbage collector's write barrier, which a
                // plain pointer write would bypass.
                if (array != nullptr)
                    mono_array_setref(array, i, text);
            }
            // The array becomes visible to the owner only after all its texts are in place.
            if (array != nullptr)
                bridge.Store(array, static_cast<uint32_t>(count));
            return;
        }
        std::vector<EngineString> texts;
        transfer.Transfer(texts, name, fieldFlags);
        ScriptingArray* array = bridge.NewArray(static_cast<uint32_t>(texts.size()));
        if (array == nullptr)
            return;
        // Each text becomes a new managed string, so the array keeps nothing of the native vector.
        for (size_t i = 0; i < texts.size(); ++i)
            mono_array_setref(array, i, NewManagedStringFromEngineString(texts[i]));
        bridge.Store(array, static_cast<uint32_t>(texts.size()));
    }
}

// Transfers an array of engine object references through a native vector of instance ids. Writing
// and remapping collect the ids from the managed elements; reading, and a remap that writes back,
// turn the resulting ids into managed objects again.
template<class TransferFunction>
void TransferReferenceArray(ManagedArrayBridge& bridge, const char* name, TransferFunction& transfer, TransferMetaFlags fieldFlags)
{
    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        std::string typeName;
        // The node's type name is built from the element class, so the tree names the referenced
        // type where the element traits give only a general one.
        BuildManagedPPtrTypeName(typeName, bridge.elementClass);
        size_t size = 0;
        int32_t instanceID = 0;
        transfer.BeginField(name, "vector", nullptr, fieldFlags);
        transfer.BeginArray("Array", "Array", &size, kNoTransferFlags);
        TransferReferenceAs(transfer, instanceID, "data", typeName.c_str(), kNoTransferFlags);
        transfer.EndArray();
        transfer.EndField();
        return;
    }
    std::vector<ReferenceElement> references;
    if constexpr (!TransferFunction::IsReading())
    {
        bridge.Load();
        references.resize(bridge.count);
        // The vector was sized from the clamped count, so a list's unused slots are not collected.
        for (uint32_t i = 0; i < bridge.count; ++i)
            references[i].instanceID = ScriptingObjectInstanceID(bridge.ElementObject(i));
    }
    // A write stops after the transfer, a read goes on to build the array, and a remap does so
    // only when it writes back.
    bool store = TransferFunction::IsReading();
    if constexpr (TransferFunction::IsRemapping())
    {
        // The flag must be in force while the ids are remapped and popped right after, or it would
        // stay on for the fields that follow.
        transfer.PushMetaFlag(kManagedFieldFlag);
        // The loop takes elements by reference because the remapped ids are picked up again from
        // this vector when the array is updated.
        for (ReferenceElement& element : references)
            transfer.RemapInstanceID(element.instanceID);
        transfer.PopMetaFlag();
        store = transfer.IsWritingBack();
    }
    else
        transfer.Transfer(references, name, fieldFlags);
    if (!store)
        return;
    const uint32_t count = static_cast<uint32_t>(references.size());
    // Reading always makes a new array; a remap updates the existing one when its length fits.
    ScriptingArray* array = TransferFunction::IsReading() ? bridge.NewArray(count) : bridge.EnsureArray(count);
    if (array == nullptr)
        return;
    // Objects are looked up by id and element class for every slot, so on a remap an existing
    // array of fitting length has all its elements rewritten.
    for (uint32_t i = 0; i < count; ++i)
        mono_array_setref(array, i, ManagedObjectForStoredReference(references[i].instanceID, bridge.elementClass, transfer.GetFlags()));
    bridge.Store(array, count);
}

// A new element of the record class with its constructor run, stored into the array.
ScriptingObject* CreateRecordElement(ManagedArrayBridge& bridge, ScriptingArray* array, uint32_t index)
{
    ScriptingObject* element = NewConstructedManagedObject(bridge.elementClass, bridge.elementConstructor);
    // Storing the element before its fields are filled keeps it reachable from the array while
    // later elements are allocated.
    mono_array_setref(array, index, element);
    return element;
}

// The records read straight into the new elements' own records, as the array read reads a vector
// of records (the checked count, then each record), without a vector of records between. A style
// gets the switch normalisation its assignment from a read record gives.
template<class Record>
void ReadRecordArrayInPlace(ManagedArrayBridge& bridge, ReadStreamTransfer& transfer)
{
    // Styles are counted with the traits of StyleElement, whose minimum size stands for the style
    // layout; other records use their own traits.
    typedef std::conditional_t<std::is_same<Record, GUIStyle>::value, StyleElement, Record> Element;
    // The minimum size lets the count be checked before anything is allocated: 10 styles need at
    // least 3120 stored bytes.
    const size_t count = transfer.ReadCount(SerializeTraits<Element>::kMinimumByteSize);
    ScriptingArray* array = bridge.NewArray(static_cast<uint32_t>(count));
    // It is constructed on first need and then reused, so a read in which every element has its
    // record pays nothing for it.
    std::optional<Record> unused; // what is read for an element without a record
    for (size_t i = 0; i < count; ++i)
    {
        Record* record = array != nullptr ? static_cast<Record*>(ScriptingObjectNativeRecord(CreateRecordElement(bridge, array, static_cast<uint32_t>(i))))
                                          : nullptr;
        // Without an array or a native record the data still has to be consumed, so it is read
        // into the spare record and dropped.
        if (record == nullptr)
            record = unused ? &*unused : &unused.emplace();
        if constexpr (std::is_same<Record, GUIStyle>::value)
        {
            record->TransferRead(transfer);
            record->NormalizeSwitches();
        }
        else
            transfer.Transfer(*record, "data");
    }
    // Elements were filled through their own native records, so all that is left is to hand the
    // array to the owner.
    if (array != nullptr)
        bridge.Store(array, static_cast<uint32_t>(count));
}

// Transfers an array of objects that wrap a native record, such as RectOffset or GUIStyle. Except
// for the in-place read, the records pass through a vector of native copies, from which a read or
// a remap that writes back fills the managed elements.
template<class Record, class TransferFunction>
void TransferRecordArray(ManagedArrayBridge& bridge, const char* name, TransferFunction& transfer, TransferMetaFlags fieldFlags)
{
    typedef std::conditional_t<std::is_same<Record, GUIStyle>::value, StyleElement, Record> Element;
    // Hides the StyleElement wrapper, so the loop below can treat styles and other records alike.
    auto recordOf = [](Element& element) -> Record& {
        if constexpr (std::is_same<Record, GUIStyle>::value)
            return element.style;
        else
            return element;
    };
    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        size_t size = 0;
        Record record;
        transfer.BeginField(name, "vector", nullptr, fieldFlags);
        transfer.BeginArray("Array", "Array", &size, kNoTransferFlags);
        // A style describes its own layout through TransferTypeTree, because the traits of
        // StyleElement have no type tree branch.
        if constexpr (std::is_same<Record, GUIStyle>::value)
        {
            transfer.BeginField("data", GUIStyle::GetTypeString(), &record, kNoTransferFlags);
            record.TransferTypeTree(transfer);
            transfer.EndField();
        }
        else
            transfer.Transfer(record, "data");
        transfer.EndArray();
        transfer.EndField();
        return;
    }
    if constexpr (TransferFunction::IsReading())
    {
        if (!transfer.HasActiveResourceImage())
            return ReadRecordArrayInPlace<Record>(bridge, transfer);
    }
    // Resizing below gives default-constructed records. An element without a native record keeps
    // that default, so the count and the positions of the other elements are preserved.
    std::vector<Element> elements;
    if constexpr (!TransferFunction::IsReading())
    {
        bridge.Load();
        elements.resize(bridge.count);
        for (uint32_t i = 0; i < bridge.count; ++i)
        {
            if (Record* record = static_cast<Record*>(ScriptingObjectNativeRecord(bridge.ElementObject(i))))
                recordOf(elements[i]) = *record;
        }
    }
    bool store = TransferFunction::IsReading();
    if constexpr (TransferFunction::IsRemapping())
    {
        // Only styles are remapped; other records pass through this step unchanged.
        if constexpr (std::is_same<Record, GUIStyle>::value)
        {
            for (Element& element : elements)
                element.style.TransferRemap(transfer, kManagedFieldFlag);
        }
        // Without writing back, the remap has only visited the references, and the managed
        // elements are left alone.
        store = transfer.IsWritingBack();
    }
    else
        transfer.Transfer(elements, name, fieldFlags);
    if (!store)
        return;
    const uint32_t count = static_cast<uint32_t>(elements.size());
    ScriptingArray* array = TransferFunction::IsReading() ? bridge.NewArray(count) : bridge.EnsureArray(count);
    if (array == nullptr)
        return;
    for (uint32_t i = 0; i < count; ++i)
    {
        // A read has just made the array, so its slots are known to be null. A remap keeps the
        // elements that exist, so other holders of those objects see the update.
        ScriptingObject* element = TransferFunction::IsReading() ? nullptr : mono_array_get(array, ScriptingObject*, i);
        if (element == nullptr)
            element = CreateRecordElement(bridge, array, i);
        Record* record = static_cast<Record*>(ScriptingObjectNativeRecord(element));
        // An element without a native record has nowhere to put the values; it stays in the array
        // as constructed.
        if (record == nullptr)
            continue;
        // Styles go through GUIStyle::Assign, not the assignment operator, to get the switch
        // normalisation that the in-place read applies itself.
        if constexpr (std::is_same<Record, GUIStyle>::value)
            GUIStyle::Assign(*record, elements[i].style);
        else
            *record = elements[i];
    }
    bridge.Store(array, count);
}

// The element at index, created (constructor run) and stored when null.
ScriptingObject* CurrentNestedElement(ManagedArrayBridge& bridge, uint32_t index)
{
    // bridge.array must hold the current array. Writes and remaps come through here as well, so a
    // null element in a live array is replaced by a constructed object even when nothing is being
    // read.
    ScriptingObject* element = bridge.ElementObject(index);
    if (element == nullptr)
        element = CreateRecordElement(bridge, bridge.array, index);
    return element;
}

// Plain arrays are replaced when their length differs; a list keeps its backing array while it
// is long enough and the list does not hold more than count.
void ResizeManagedArrayForRead(ManagedArrayBridge& bridge, uint32_t count)
{
    // Load supplies the old array and count that the choice below depends on. An array that is
    // kept also keeps its elements, so the read updates those objects in place and does not
    // recreate them.
    bridge.Load();
    const uint32_t length = ScriptingArrayLength(bridge.array);
    bool replace = bridge.array == nullptr;
    if (bridge.countOffset < 0)
        replace = replace || length != count;
    else
        replace = replace || length < count || bridge.count > count;
    // The owner gets the array and the new count before the elements are read, so the nested walk
    // needs no Store afterwards.
    bridge.Store(replace ? bridge.NewArray(count) : bridge.array, count);
}

// Transfers an array of serializable objects by walking the fields of each element. One element
// walk is prepared from the element class and reused, with only its instance changing between
// elements.
template<class TransferFunction>
void TransferNestedArray(ManagedArrayBridge& bridge, const char* name, ManagedFieldWalk& walk, TransferFunction& transfer,
                         TransferMetaFlags fieldFlags)
{
    // The limit ends the descent for a class that holds an array of its own type. Type tree
    // building follows classes and not values, so no empty array would stop it there.
    if (walk.depth > kMaxNestedObjectDepth)
        return;
    ManagedFieldWalk elementWalk;
    // When the element class cannot be walked, the field is left out of all four transfers in the
    // same way, which keeps the stream and the type tree in agreement.
    if (!PrepareNestedObjectWalk(0, bridge.elementClass, nullptr, nullptr, elementWalk, walk))
        return;
    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        size_t size = 0;
        // Unlike the other array kinds, this node has the element class's name as its type instead
        // of "vector".
        transfer.BeginField(name, mono_class_get_name(bridge.elementClass), nullptr, fieldFlags);
        transfer.BeginArray("Array", "Array", &size, kNoTransferFlags);
        transfer.BeginField("data", "Generic Mono", nullptr, kNoTransferFlags);
        // elementWalk has been given no instance here; only the fields of the class are described.
        TransferManagedFields(elementWalk, transfer);
        transfer.EndField();
        transfer.EndArray();
        transfer.EndField();
        return;
    }
    if (bridge.owner == nullptr)
        return;
    uint32_t count = 0;
    if constexpr (TransferFunction::IsReading())
    {
        int32_t stored = 0;
        transfer.TransferSInt32(stored);
        // Every element has at least one byte here unless its class has no fields; a count beyond
        // the remaining data is corruption and reads nothing.
        if (stored < 0 || static_cast<size_t>(stored) > transfer.GetCursor().RemainingInRange())
        {
            if (stored != 0)
                WriteLogEntry("Corrupted script data: array count exceeds the stored data", 0, "", 0, kLogModeError, 0, 0);
            return;
        }
        count = static_cast<uint32_t>(stored);
        // This must come before the loop, which takes its elements from bridge.array and relies on
        // there being count slots.
        ResizeManagedArrayForRead(bridge, count);
        if (bridge.array == nullptr)
            return;
    }
    else
    {
        bridge.Load();
        count = bridge.count;
        // A write puts the count ahead of the elements, where the read expects it. A remap stores
        // nothing and raises the managed field flag for the whole loop instead.
        if constexpr (TransferFunction::IsWriting())
        {
            int32_t stored = static_cast<int32_t>(count);
            transfer.TransferSInt32(stored);
        }
        else if constexpr (TransferFunction::IsRemapping())
            transfer.PushMetaFlag(kManagedFieldFlag);
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        // The instance has to be switched before each walk, or the fields of the previous element
        // would be transferred again.
        elementWalk.instance = CurrentNestedElement(bridge, i);
        TransferManagedFields(elementWalk, transfer);
    }
    // Pairs with the push before the loop; nothing between the two returns early.
    if constexpr (TransferFunction::IsRemapping())
        transfer.PopMetaFlag();
}

// Where the elements of an array field live; false for generic types other than List<T>.
bool ResolveArrayField(const ScriptFieldEntry& entry, ScriptingObject* owner, ManagedArrayBridge& bridge, ScriptingObject*& createdList)
{
    // Cleared first because the caller attaches a list to the field only when this is not null.
    createdList = nullptr;
    bridge.elementClass = entry.elementClass;
    bridge.elementTraits = entry.elementTraits;
    bridge.elementKind = entry.elementKind;
    bridge.arrayVTable = entry.arrayVTable;
    bridge.elementConstructor = entry.elementConstructor;
    // Without an element class there is nothing to pick a routine for, and the caller skips the
    // field.
    if (bridge.elementClass == nullptr)
        return false;
    if (entry.typeKind == MONO_TYPE_SZARRAY)
    {
        // A plain array is held by the walked instance itself. countOffset keeps its default of
        // -1, which is how the bridge tells the two forms apart.
        bridge.owner = owner;
        bridge.fieldOffset = entry.offset;
        return true;
    }
    const ScriptClassTraits& traits = *entry.fieldTraits;
    // For a list these offsets are inside the list object, not the walked instance, so they go
    // together with the owner set below.
    bridge.fieldOffset = traits.listItemsOffset;
    bridge.countOffset = traits.listSizeOffset;
    if (owner != nullptr)
    {
        bridge.owner = LoadReferenceField(owner, entry.offset);
        // A null list is constructed so that the elements have a holder, but it is not yet
        // attached to the instance. Type tree building without an instance skips this and creates
        // no list.
        if (bridge.owner == nullptr)
            bridge.owner = createdList = NewConstructedManagedObject(entry.fieldClass, entry.fieldConstructor);
    }
    return true;
}

template<class TransferFunction>
void TransferElements(ManagedArrayBridge& bridge, const char* name, ManagedFieldWalk& walk, TransferFunction& transfer, TransferMetaFlags flags)
{
    // Kinds with the same native form share a case: an int array and an array of int-sized enums
    // both store four bytes per element, so 3 elements take 16 bytes with the count.
    switch (bridge.elementKind)
    {
    case ScriptValueKind::kByte:
    case ScriptValueKind::kByteEnum:
        // Single-byte elements can end at any offset, so these arrays ask for alignment after
        // their data; the four-byte kinds below do not need it.
        return TransferPlainArray<uint8_t>(bridge, name, transfer, flags, kNoTransferFlags, true);
    case ScriptValueKind::kInt:
    case ScriptValueKind::kIntEnum:
        return TransferPlainArray<int32_t>(bridge, name, transfer, flags, kNoTransferFlags, false);
    case ScriptValueKind::kFloat:
        return TransferPlainArray<float>(bridge, name, transfer, flags, kNoTransferFlags, false);
    case ScriptValueKind::kString:
        return TransferStringArray(bridge, name, transfer, flags);
    case ScriptValueKind::kBoolean:
        // Booleans travel as bytes, with a flag on the field that sets them apart from real byte
        // arrays.
        return TransferPlainArray<uint8_t>(bridge, name, transfer, flags | kBooleanByteFlag, kNoTransferFlags, true);
    case ScriptValueKind::kVector3:
        // The vector flag goes to the element and not to the field, so it shows only on the "data"
        // node of the type tree.
        return TransferPlainArray<Vector3f>(bridge, name, transfer, flags, kManagedVectorFlag, false);
    case ScriptValueKind::kVector2:
        return TransferPlainArray<Vector2f>(bridge, name, transfer, flags, kManagedVectorFlag, false);
    case ScriptValueKind::kVector4:
        return TransferPlainArray<Vector4f>(bridge, name, transfer, flags, kNoTransferFlags, false);
    case ScriptValueKind::kQuaternion:
        return TransferPlainArray<Quaternionf>(bridge, name, transfer, flags, kNoTransferFlags, false);
    case ScriptValueKind::kMatrix4x4:
        return TransferPlainArray<Matrix4x4f>(bridge, name, transfer, flags, kNoTransferFlags, false);
    case ScriptValueKind::kColor:
        return TransferPlainArray<ColorRGBAf>(bridge, name, transfer, flags, kNoTransferFlags, false);
    case ScriptValueKind::kColor32:
        return TransferPlainArray<ColorRGBA32>(bridge, name, transfer, flags, kNoTransferFlags, false);
    case ScriptValueKind::kRect:
        return TransferPlainArray<Rectf>(bridge, name, transfer, flags, kNoTransferFlags, false);
    case ScriptValueKind::kLayerMask:
        return TransferPlainArray<LayerMaskElement>(bridge, name, transfer, flags, kNoTransferFlags, false);
    case ScriptValueKind::kUnsupportedEnum:
        // Only the error is reported; no count or element is transferred for this field.
        return ReportUnsupportedEnum(name, kUnsupportedEnumArrayLine);
    case ScriptValueKind::kRectOffset:
        return TransferRecordArray<RectOffset>(bridge, name, transfer, flags);
    case ScriptValueKind::kGUIStyle:
        return TransferRecordArray<GUIStyle>(bridge, name, transfer, flags);
    case ScriptValueKind::kEngineReference:
        return TransferReferenceArray(bridge, name, transfer, flags);
    // Curves and gradients take the same element by element walk as script classes, not the native
    // record path.
    case ScriptValueKind::kAnimationCurve:
    case ScriptValueKind::kGradient:
    case ScriptValueKind::kManagedObject:
        return TransferNestedArray(bridge, name, walk, transfer, flags);
    default:
        // Doubles, bounds, other value types and delegates have no array transfer.
        return;
    }
}
}

// Entry point for one array or list field. The bridge lives only for this call, so nothing carries
// over from one field to the next.
template<class TransferFunction>
void TransferManagedArrayField(ManagedFieldWalk& walk, const ScriptFieldEntry& entry, TransferFunction& transfer)
{
    ManagedArrayBridge bridge;
    ScriptingObject* createdList = nullptr;
    if (!ResolveArrayField(entry, walk.instance, bridge, createdList))
        return;
    TransferElements(bridge, mono_field_get_name(entry.field), walk, transfer, kManagedFieldFlag);
    // A list made for a null field is attached after its elements are done. This is not limited to
    // reading: a write also leaves an empty list where the field was null.
    if (createdList != nullptr)
        StoreReferenceField(walk.instance, entry.offset, createdList);
}

// These cover the four transfers for code that sees only the declaration; a further transfer type
// needs its own line here.
template void TransferManagedArrayField(ManagedFieldWalk&, const ScriptFieldEntry&, WriteStreamTransfer&);
template void TransferManagedArrayField(ManagedFieldWalk&, const ScriptFieldEntry&, ReadStreamTransfer&);
template void TransferManagedArrayField(ManagedFieldWalk&, const ScriptFieldEntry&, ReferenceRemapTransfer&);
template void TransferManagedArrayField(ManagedFieldWalk&, const ScriptFieldEntry&, TypeTreeBuildTransfer&);
