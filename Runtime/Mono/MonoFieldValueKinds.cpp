/*
 * Transfers one non-array script field according to the value kind kept in its layout entry.
 * TransferManagedValueField is the entry point: plain values and math types are transferred in
 * place in the object's memory, while strings and engine references are converted between their
 * managed and stored forms. Classes with a native record go through the record behind the field's
 * object, and nested objects return to TransferManagedFields with a depth one higher. Without an
 * object, zeroed scratch storage or a default record takes the field's place. Only the nested case
 * can return false, which tells the caller to end the walk of the current class.
 */
#include "Runtime/Mono/MonoFieldValueKinds.h"

#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Color.h"
#include "Runtime/Math/Gradient.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Rect.h"
#include "Runtime/Math/Vector2.h"
#include "Runtime/Math/Vector3.h"
#include "Runtime/Math/Vector4.h"
#include "Runtime/Math/AnimationCurve.h"
#include "Runtime/Mono/GUIStyle.h"
#include "Runtime/Mono/ManagedFieldSlots.h"
#include "Runtime/Mono/ScriptClassTraits.h"
#include "Runtime/Mono/ScriptFieldTransferPrimitives.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/ScriptingObjectServices.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The line the unsupported-enum error of single fields names.
constexpr int kUnsupportedEnumFieldLine = 564;

// "BitField" of a LayerMask: its one UInt32.
struct LayerMaskBits
{
    // TransferValueAs lays this struct over the field's own bytes, so it must keep exactly the
    // layout of the managed value.
    uint32_t m_Bits;

    static constexpr bool kSerializeAsPlainData = true;
    static const char* GetTypeString() { return "BitField"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer) { transfer.Transfer(m_Bits, "m_Bits"); }
};

// Zeroed storage standing in for a field when a class is described without an object.
struct FieldScratch
{
    // Must be at least as large and as strictly aligned as any type that is cast onto it. A new
    // value kind bigger than the matrix would be accessed past the end of this array.
    alignas(16) uint8_t bytes[sizeof(Matrix4x4f)] = {};
};

// With an instance the result points into the managed object itself, so a read changes the field
// directly and needs no store afterwards. Without one it points into the caller's scratch, which
// must live until the transfer call is done.
uint8_t* FieldStorage(ScriptingObject* instance, int offset, FieldScratch& scratch)
{
    if (instance == nullptr)
        return scratch.bytes;
    return FieldAddress(instance, offset);
}

// The cast is unchecked: T has to match the managed value type in size and member order, since its
// members are read and written through the field's bytes.
template<class T, class TransferFunction>
void TransferValueAs(TransferFunction& transfer, uint8_t* storage, const char* name, TransferMetaFlags metaFlags)
{
    transfer.Transfer(*reinterpret_cast<T*>(storage), name, metaFlags);
}

// Reached by three of the transfers; for type trees the caller describes an empty string itself. A
// remap has nothing to do, because a string holds no object references. Writing, and reading
// without an active resource image, use the direct string functions; reading with such an image
// goes through an engine string and the transfer's own string handling.
template<class TransferFunction>
void TransferStringField(ManagedFieldWalk& walk, int offset, const char* name, TransferFunction& transfer)
{
    const TransferMetaFlags flags = kManagedFieldFlag | kAlignBytesFlag;
    if constexpr (TransferFunction::IsRemapping())
        return;
    if constexpr (TransferFunction::IsReading())
    {
        if (!transfer.HasActiveResourceImage())
        {
            StoreReferenceField(walk.instance, offset, ReadManagedString(transfer));
            return;
        }
    }
    if constexpr (TransferFunction::IsWriting())
    {
        WriteManagedString(transfer, LoadReferenceField<ScriptingString>(walk.instance, offset));
        return;
    }
    EngineString text;
    transfer.Transfer(text, name, flags);
    if constexpr (TransferFunction::IsReading())
        StoreReferenceField(walk.instance, offset, NewManagedStringFromEngineString(text));
}

// The field holds an object but the data holds an instance id. Writing and remapping begin with
// the id of the current object; reading begins with 0 and lets the transfer fill it in. The id is
// turned back into an object only if a store follows.
template<class TransferFunction>
void TransferReferenceField(ManagedFieldWalk& walk, int offset, ScriptingClass* fieldClass, const char* name, TransferFunction& transfer)
{
    int32_t instanceID = 0;
    if constexpr (TransferFunction::IsWriting() || TransferFunction::IsRemapping())
        instanceID = ScriptingObjectInstanceID(LoadReferenceField(walk.instance, offset));
    // The type name is only for type trees, which take their own path.
    TransferReferenceAs(transfer, instanceID, name, "", kManagedFieldFlag);
    // A write, or a remap that is not writing back, must leave the field alone. When the store
    // does happen, an id that resolves to no object of the field's class puts null into the field.
    bool store = TransferFunction::IsReading();
    if constexpr (TransferFunction::IsRemapping())
        store = transfer.IsWritingBack();
    if (store)
        StoreReferenceField(walk.instance, offset, ManagedObjectForStoredReference(instanceID, fieldClass, transfer.GetFlags()));
}

// The style has a separate method for each transfer. The field's name is needed only in the type
// tree, where the node must be opened and closed around the style's members.
template<class TransferFunction>
void TransferGUIStyle(TransferFunction& transfer, GUIStyle& style, const char* name)
{
    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        transfer.BeginField(name, GUIStyle::GetTypeString(), &style, kManagedFieldFlag);
        style.TransferTypeTree(transfer);
        transfer.EndField();
    }
    else if constexpr (TransferFunction::IsRemapping())
        style.TransferRemap(transfer, kManagedFieldFlag);
    else if constexpr (TransferFunction::IsWriting())
        style.TransferWrite(transfer);
    else
        style.TransferRead(transfer);
}

// The field's record, or a default one when there is none to work on (no instance, or an object
// whose constructor made no record), so the stream keeps its form.
template<class TransferFunction>
void TransferNativeRecordField(ManagedFieldWalk& walk, const ScriptFieldEntry& entry, const char* name, TransferFunction& transfer)
{
    // The getters create and store a missing object whenever there is an instance, so even a write
    // can fill a field that was null. If the fallback is used for a read, the values are consumed
    // from the stream and then dropped, leaving the next field at its right position.
    const CommonScriptingClasses& common = *walk.commonClasses;
    switch (entry.valueKind)
    {
    case ScriptValueKind::kAnimationCurve:
    {
        AnimationCurve fallback;
        AnimationCurve* curve = GetFieldAnimationCurve(entry, walk.instance, common);
        transfer.Transfer(curve != nullptr ? *curve : fallback, name, kManagedFieldFlag);
        break;
    }
    case ScriptValueKind::kGradient:
    {
        GradientNEW fallback;
        GradientNEW* gradient = GetFieldGradient(entry, walk.instance, common);
        transfer.Transfer(gradient != nullptr ? *gradient : fallback, name, kManagedFieldFlag);
        break;
    }
    case ScriptValueKind::kRectOffset:
    {
        RectOffset fallback;
        RectOffset* record = GetFieldRectOffset(entry, walk.instance, common);
        transfer.Transfer(record != nullptr ? *record : fallback, name, kManagedFieldFlag);
        break;
    }
    case ScriptValueKind::kGUIStyle:
    {
        GUIStyle fallback;
        GUIStyle* style = GetFieldGUIStyle(entry, walk.instance, common);
        TransferGUIStyle(transfer, style != nullptr ? *style : fallback, name);
        break;
    }
    default:
        break;
    }
}

// False when the depth limit ends the walk of the owner's class.
template<class TransferFunction>
bool TransferNestedObjectField(ManagedFieldWalk& walk, const ScriptFieldEntry& entry, const char* name, TransferFunction& transfer)
{
    ScriptingClass* fieldClass = entry.fieldClass;
    // A field of the very class being walked is skipped and the walk goes on. In a base walk klass
    // is the base, so it is the base class that is compared. Longer cycles, such as A holding B
    // and B holding A, pass this test and are stopped by the depth check.
    if (fieldClass == walk.klass)
        return true;
    // At depth 7 the test is still false and a nested object at depth 8 is walked; at depth 8 it
    // is true and the walk of that class ends. A cycle of A and B thus reaches depths 0 to 8, nine
    // objects, even though reading creates each missing one. The test comes before the object is
    // prepared, so none is created beyond the limit.
    if (walk.depth > kMaxNestedObjectDepth)
        return false;
    ManagedFieldWalk nested;
    // A class that may not be walked leaves no trace in the stream or the type tree, and the
    // owner's walk continues with its next field.
    if (!PrepareNestedObjectWalk(entry.offset, fieldClass, entry.fieldConstructor, walk.instance, nested, walk))
        return true;
    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        transfer.BeginField(name, mono_class_get_name(fieldClass), nullptr, kManagedFieldFlag);
        // The result is ignored here and in the other branch: a limit reached inside the nested
        // object ends the walk of the nested class, not that of its owner.
        TransferManagedFields(nested, transfer);
        transfer.EndField();
    }
    else
    {
        if (nested.instance == nullptr)
            return true;
        // The flag applies to the references found inside the nested object. Push and pop must
        // stay paired, so no return may be placed between them.
        if constexpr (TransferFunction::IsRemapping())
            transfer.PushMetaFlag(kManagedFieldFlag);
        TransferManagedFields(nested, transfer);
        if constexpr (TransferFunction::IsRemapping())
            transfer.PopMetaFlag();
    }
    return true;
}

// Handles the value types and enums that TransferManagedValueField leaves to its default case. The
// flags belong to the stored form: of the vectors, the two- and three-component ones carry
// kManagedVectorFlag and the four-component one does not. An unsupported enum is logged and
// transfers nothing.
template<class TransferFunction>
void TransferValueTypeField(ManagedFieldWalk& walk, int offset, ScriptValueKind kind, const char* name, TransferFunction& transfer)
{
    FieldScratch scratch;
    uint8_t* storage = FieldStorage(walk.instance, offset, scratch);
    const TransferMetaFlags flags = kManagedFieldFlag;
    switch (kind)
    {
    case ScriptValueKind::kVector3: return TransferValueAs<Vector3f>(transfer, storage, name, flags | kManagedVectorFlag);
    case ScriptValueKind::kVector2: return TransferValueAs<Vector2f>(transfer, storage, name, flags | kManagedVectorFlag);
    case ScriptValueKind::kVector4: return TransferValueAs<Vector4f>(transfer, storage, name, flags);
    case ScriptValueKind::kRect: return TransferValueAs<Rectf>(transfer, storage, name, flags);
    case ScriptValueKind::kQuaternion: return TransferValueAs<Quaternionf>(transfer, storage, name, flags);
    case ScriptValueKind::kMatrix4x4: return TransferValueAs<Matrix4x4f>(transfer, storage, name, flags);
    case ScriptValueKind::kBounds: return TransferValueAs<AABB>(transfer, storage, name, flags);
    case ScriptValueKind::kColor: return TransferValueAs<ColorRGBAf>(transfer, storage, name, flags);
    case ScriptValueKind::kColor32: return TransferValueAs<ColorRGBA32>(transfer, storage, name, flags);
    case ScriptValueKind::kLayerMask: return TransferValueAs<LayerMaskBits>(transfer, storage, name, flags);
    // A byte enum takes one byte and needs the alignment flag so that the next field starts where
    // the type tree says; the int enum below goes without it.
    case ScriptValueKind::kByteEnum: return TransferScalarAs(transfer, *storage, name, "UInt8", flags | kAlignBytesFlag);
    case ScriptValueKind::kIntEnum: return TransferScalarAs(transfer, *reinterpret_cast<int32_t*>(storage), name, "int", flags);
    case ScriptValueKind::kUnsupportedEnum: return ReportUnsupportedEnum(name, kUnsupportedEnumFieldLine);
    default: return;
    }
}
}

ScriptingString* ReadManagedString(ReadStreamTransfer& transfer)
{
    // The count is in bytes of UTF-8, not in characters, hence the element size of 1.
    const size_t count = transfer.ReadCount(1);
    ScriptingString* string;
    char shortText[256];
    // Up to 256 bytes are read into the stack buffer, which needs no terminator because the length
    // is passed along. From 257 bytes on, an engine string of the exact size takes its place.
    if (count <= sizeof(shortText))
    {
        if (count > 0)
            transfer.ReadRaw(shortText, count);
        string = NewManagedStringUTF8WithLength(shortText, count);
    }
    else
    {
        EngineString text(count, '\0');
        transfer.ReadRaw(&text[0], count);
        string = NewManagedStringFromEngineString(text);
    }
    // Both paths end here, since the writer aligns after the bytes as well. Without this step the
    // next field would be read from the wrong position.
    transfer.Align();
    return string;
}

// mono_string_length counts UTF-16 units, which equal the UTF-8 byte count only if all characters
// are ASCII. The count is therefore written only after narrowing has succeeded: "abc" stores 3 and
// three bytes, while "aé" has two units but needs three bytes and takes the engine-string path.
// Null and texts of more than 256 units take that path too.
void WriteManagedString(WriteStreamTransfer& transfer, ScriptingString* value)
{
    // A short ASCII text (the usual case) is written straight from its characters.
    const size_t count = value != nullptr ? static_cast<size_t>(mono_string_length(value)) : 0;
    char narrow[256];
    if (value != nullptr && count <= sizeof(narrow) && NarrowAsciiUTF16(narrow, reinterpret_cast<const uint16_t*>(mono_string_chars(value)), count))
    {
        int32_t stored = static_cast<int32_t>(count);
        transfer.TransferSInt32(stored);
        if (count > 0)
            transfer.GetCursor().Write(narrow, count);
        transfer.Align();
        return;
    }
    EngineString text = ScriptingStringToEngineString(value);
    transfer.TransferString(text);
}

// Replaces whatever the buffer held; a class named Light gives "PPtr<$Light>". The returned
// pointer is valid only while the buffer lives unchanged.
const char* BuildManagedPPtrTypeName(std::string& buffer, ScriptingClass* klass)
{
    buffer = "PPtr<$";
    buffer += mono_class_get_name(klass);
    buffer += ">";
    return buffer.c_str();
}

ScriptingObject* ManagedObjectForStoredReference(int instanceID, ScriptingClass* fieldClass, TransferInstructionFlags options)
{
    if (instanceID == 0)
        return nullptr;
    ScriptingObject* object = (options & kThreadedSerialization) ? ScriptingObjectFromInstanceIDOnThread(instanceID, 1)
                                                                 : ScriptingObjectFromInstanceID(instanceID);
    // The id comes from stored data and may name an object of another class, for example after the
    // field's type was changed. StoreReferenceField is given no class to compare with, so the
    // check has to be made here. Objects of derived classes pass.
    if (object == nullptr || mono_object_isinst(object, fieldClass) == nullptr)
        return nullptr;
    return object;
}

ScriptingObject* GetOrCreateFieldObject(ScriptingClass* klass, const DefaultConstructor* constructor, int offset, ScriptingObject* instance)
{
    if (instance == nullptr || klass == nullptr)
        return nullptr;
    ScriptingObject* value = LoadReferenceField(instance, offset);
    if (value == nullptr)
    {
        // The new object is stored even if its constructor threw, because
        // NewConstructedManagedObject reports the exception and still returns the object. Later
        // calls then find it in the field and do not construct another.
        value = NewConstructedManagedObject(klass, constructor);
        StoreReferenceField(instance, offset, value);
    }
    return value;
}

namespace
{
// The class comes from the common class table and the constructor from the entry, so the two must
// belong together. The four getters below cast the untyped record without a check and may be
// called only for an entry of the matching kind.
void* FieldNativeRecord(ScriptingClass* klass, const ScriptFieldEntry& entry, ScriptingObject* instance)
{
    return ScriptingObjectNativeRecord(GetOrCreateFieldObject(klass, entry.fieldConstructor, entry.offset, instance));
}
}

AnimationCurve* GetFieldAnimationCurve(const ScriptFieldEntry& entry, ScriptingObject* instance, const CommonScriptingClasses& common)
{
    return static_cast<AnimationCurve*>(FieldNativeRecord(common.animationCurve, entry, instance));
}

GradientNEW* GetFieldGradient(const ScriptFieldEntry& entry, ScriptingObject* instance, const CommonScriptingClasses& common)
{
    return static_cast<GradientNEW*>(FieldNativeRecord(common.gradient, entry, instance));
}

RectOffset* GetFieldRectOffset(const ScriptFieldEntry& entry, ScriptingObject* instance, const CommonScriptingClasses& common)
{
    return static_cast<RectOffset*>(FieldNativeRecord(common.rectOffset, entry, instance));
}

GUIStyle* GetFieldGUIStyle(const ScriptFieldEntry& entry, ScriptingObject* instance, const CommonScriptingClasses& common)
{
    return static_cast<GUIStyle*>(FieldNativeRecord(common.guiStyle, entry, instance));
}

void ReportUnsupportedEnum(const char* fieldName, int line)
{
    WriteLogEntry(FormatString("Unsupported enum type: %s", fieldName).c_str(), 0, "", line, kLogModeError, 0, 0);
}

// The layout has already sorted the field into a value kind, so no class lookups are needed here
// to choose a case. Each kind must transfer the same name, size and alignment under all transfers,
// or data and type tree drift apart.
template<class TransferFunction>
bool TransferManagedValueField(ManagedFieldWalk& walk, const ScriptFieldEntry& entry, TransferFunction& transfer)
{
    const int offset = entry.offset;
    const char* name = mono_field_get_name(entry.field);
    FieldScratch scratch;
    switch (entry.valueKind)
    {
    case ScriptValueKind::kBoolean:
        TransferScalarAs(transfer, *FieldStorage(walk.instance, offset, scratch), name, "UInt8",
                         kManagedFieldFlag | kBooleanByteFlag | kAlignBytesFlag);
        return true;
    case ScriptValueKind::kByte:
        TransferScalarAs(transfer, *FieldStorage(walk.instance, offset, scratch), name, "UInt8", kManagedFieldFlag | kAlignBytesFlag);
        return true;
    case ScriptValueKind::kInt:
        TransferScalarAs(transfer, *reinterpret_cast<int32_t*>(FieldStorage(walk.instance, offset, scratch)), name, "int", kManagedFieldFlag);
        return true;
    case ScriptValueKind::kFloat:
        TransferScalarAs(transfer, *reinterpret_cast<float*>(FieldStorage(walk.instance, offset, scratch)), name, "float", kManagedFieldFlag);
        return true;
    case ScriptValueKind::kDouble:
        TransferScalarAs(transfer, *reinterpret_cast<double*>(FieldStorage(walk.instance, offset, scratch)), name, "double", kManagedFieldFlag);
        return true;
    case ScriptValueKind::kString:
        // Describing needs no text, and there may be no object to load one from, so an empty
        // string stands in with the same flags.
        if constexpr (TransferFunction::IsBuildingTypeTree())
        {
            EngineString empty;
            transfer.Transfer(empty, name, kManagedFieldFlag | kAlignBytesFlag);
        }
        else
            TransferStringField(walk, offset, name, transfer);
        return true;
    // These kinds add nothing to the stream and no node to the type tree.
    case ScriptValueKind::kNotSerialized:
    case ScriptValueKind::kDelegate:
        return true;
    case ScriptValueKind::kEngineReference:
        // The PPtr type name is built only for the type tree, which spares the other transfers the
        // string work on each reference. The buffer has to live until the call returns.
        if constexpr (TransferFunction::IsBuildingTypeTree())
        {
            std::string typeName;
            int32_t instanceID = 0;
            TransferReferenceAs(transfer, instanceID, name, BuildManagedPPtrTypeName(typeName, entry.fieldClass), kManagedFieldFlag);
        }
        else
            TransferReferenceField(walk, offset, entry.fieldClass, name, transfer);
        return true;
    case ScriptValueKind::kAnimationCurve:
    case ScriptValueKind::kGradient:
    case ScriptValueKind::kRectOffset:
    case ScriptValueKind::kGUIStyle:
        TransferNativeRecordField(walk, entry, name, transfer);
        return true;
    case ScriptValueKind::kManagedObject:
        return TransferNestedObjectField(walk, entry, name, transfer);
    default:
        TransferValueTypeField(walk, offset, entry.valueKind, name, transfer);
        return true;
    }
}

// MonoFieldSerialization.cpp calls this template for the same four transfers but cannot see its
// body, so each one has to be instantiated here.
template bool TransferManagedValueField(ManagedFieldWalk&, const ScriptFieldEntry&, WriteStreamTransfer&);
template bool TransferManagedValueField(ManagedFieldWalk&, const ScriptFieldEntry&, ReadStreamTransfer&);
template bool TransferManagedValueField(ManagedFieldWalk&, const ScriptFieldEntry&, ReferenceRemapTransfer&);
template bool TransferManagedValueField(ManagedFieldWalk&, const ScriptFieldEntry&, TypeTreeBuildTransfer&);
