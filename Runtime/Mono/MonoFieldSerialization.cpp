/*
 * Walks the script fields of a managed object and hands each one to a transfer, which writes,
 * reads, remaps or describes it. TransferManagedObject starts at depth 0 with the class's kept
 * layout; TransferManagedFields takes the walked base class first, then the class's own entries,
 * and TransferField passes each entry to the value or the array code. ComputeScriptFieldLayoutHash
 * runs the same walk without an object and hashes the resulting type tree, so the hash follows
 * what the walk describes. The tables of reported classes and known hashes are shared between
 * threads, each under its own mutex.
 */
#include "Runtime/Mono/MonoFieldSerialization.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include <mono/metadata/attrdefs.h>
#include <mono/metadata/reflection.h>

#include "Runtime/Mono/MonoFieldArrays.h"
#include "Runtime/Mono/MonoFieldValueKinds.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/ScriptFieldLayout.h"
#include "Runtime/Mono/ScriptFieldTransferPrimitives.h"
#include "Runtime/Scripting/ScriptingExceptionReport.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingUtility.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// Fields dropped by the depth limit are reported once per class.
void ReportDepthLimitOnce(ScriptingClass* klass, MonoClassField* field)
{
    static std::mutex mutex;
    static std::unordered_set<ScriptingClass*> reported;
    {
        // The lock covers only the set: insert tells whether the class is new, and the log entry
        // is written after the lock is released.
        std::lock_guard<std::mutex> lock(mutex);
        if (!reported.insert(klass).second)
            return;
    }
    WriteLogEntry(FormatString("Serialization depth limit %d exceeded in '%s': field '%s' and the fields after it are not serialized",
                               kMaxNestedObjectDepth + 1, mono_class_get_name(klass), mono_field_get_name(field)).c_str(),
                  0, "", 0, kLogModeScriptWarning, 0, 0);
}

template<class TransferFunction>
constexpr bool AppliesStyleAfterwards()
{
    return TransferFunction::IsReading() || TransferFunction::IsRemapping();
}

// A script class deriving from GUIStyle gets the style's Apply call at the end of its base walk
// when the walk may have changed the record (read, or a remap that writes back).
template<class TransferFunction>
void ApplyGUIStyleAfterTransfer(const ManagedFieldWalk& walk, TransferFunction& transfer)
{
    if constexpr (AppliesStyleAfterwards<TransferFunction>())
    {
        if constexpr (TransferFunction::IsRemapping())
        {
            if (!transfer.IsWritingBack())
                return;
        }
        // A base walk keeps the derived object as its instance and changes only klass and layout,
        // so this test passes in the walk of the style class itself. Apply therefore runs before
        // the deriving class's own fields are transferred.
        if (walk.instance == nullptr || walk.klass != walk.commonClasses->guiStyle)
            return;
        ScriptingInvocation invocation = ScriptingInvocation::ConstructForClassMethod(walk.klass, "Apply");
        if (invocation.method == nullptr)
            return;
        invocation.target = walk.instance;
        invocation.Run();
    }
}

// Chooses by the field's Mono type kind. A kind without a case transfers nothing under any of the
// four transfers, so the stream and the type tree agree on leaving it out. classWalkEnded is set
// only when the value code reports the depth limit; array fields have no way to end the walk here.
template<class TransferFunction>
void TransferField(ManagedFieldWalk& walk, const ScriptFieldEntry& entry, TransferFunction& transfer, bool& classWalkEnded)
{
    switch (entry.typeKind)
    {
    case MONO_TYPE_BOOLEAN: case MONO_TYPE_U1: case MONO_TYPE_I4: case MONO_TYPE_R4: case MONO_TYPE_R8:
    case MONO_TYPE_STRING: case MONO_TYPE_VALUETYPE: case MONO_TYPE_CLASS:
        if (!TransferManagedValueField(walk, entry, transfer))
        {
            ReportDepthLimitOnce(walk.klass, entry.field);
            classWalkEnded = true;
        }
        break;
    case MONO_TYPE_GENERICINST: case MONO_TYPE_SZARRAY:
        TransferManagedArrayField(walk, entry, transfer);
        break;
    default:
        break;
    }
}
}

bool FieldHasAttribute(ScriptingClass* klass, MonoClassField* field, ScriptingClass* attributeClass)
{
    if (attributeClass == nullptr)
        return false;
    MonoCustomAttrInfo* attributes = mono_custom_attrs_from_field(klass, field);
    if (attributes == nullptr)
        return false;
    // The attribute info belongs to the caller, so the answer is taken before the info is freed.
    const bool has = mono_custom_attrs_has_attr(attributes, attributeClass) != 0;
    mono_custom_attrs_free(attributes);
    return has;
}

bool ClassHasSerializePrivateVariables(ScriptingClass* klass, const CommonScriptingClasses& common)
{
    if (common.serializePrivateVariables == nullptr)
        return false;
    MonoCustomAttrInfo* attributes = mono_custom_attrs_from_class(klass);
    if (attributes == nullptr)
        return false;
    const bool has = mono_custom_attrs_has_attr(attributes, common.serializePrivateVariables) != 0;
    mono_custom_attrs_free(attributes);
    return has;
}

ScriptingObject* NewConstructedManagedObject(ScriptingClass* klass, const DefaultConstructor* constructor)
{
    ScriptingException* exception = nullptr;
    ScriptingObject* object = NewObjectWithDefaultConstructor(klass, constructor != nullptr ? *constructor : GetDefaultConstructor(klass), &exception);
    if (exception != nullptr)
        ReportManagedException(reinterpret_cast<ScriptingObject*>(exception), 0, "");
    return object;
}

// Every refusal comes before nested is filled or an object is created, so a false result leaves
// both nested and the owner's field as they were.
bool PrepareNestedObjectWalk(int fieldOffset, ScriptingClass* fieldClass, const DefaultConstructor* constructor, ScriptingObject* owner,
                             ManagedFieldWalk& nested, const ManagedFieldWalk& parent)
{
    if (!(mono_class_get_flags(fieldClass) & MONO_TYPE_ATTR_SERIALIZABLE))
        return false;
    MonoImage* image = mono_class_get_image(fieldClass);
    MonoManager* manager = GetMonoManagerPtr();
    if (image == mono_get_corlib() || manager == nullptr || manager->GetAssemblyIndexFromImage(image) < 0)
        return false;
    nested.instance = owner != nullptr ? GetOrCreateFieldObject(fieldClass, constructor, fieldOffset, owner) : nullptr;
    nested.klass = fieldClass;
    // Kept by address: the layout has to outlive the walk that uses it.
    nested.layout = &GetScriptFieldLayout(fieldClass, *parent.commonClasses);
    nested.commonClasses = parent.commonClasses;
    nested.depth = parent.depth + 1;
    return true;
}

// The base walk is a recursive call, so with C deriving from B and B from A, all of them walked,
// the fields come in the order A, B, C. Reading and writing depend on this same order.
template<class TransferFunction>
bool TransferManagedFields(ManagedFieldWalk& walk, TransferFunction& transfer)
{
    const ScriptFieldLayout& layout = *walk.layout;
    if (layout.walkedBase != nullptr)
    {
        // A copy with the same instance and depth, so inheritance uses up no nesting levels. The
        // result of the base walk is dropped: a depth limit met there ends the base class's fields
        // only, and the derived class's fields still follow.
        ManagedFieldWalk baseWalk = walk;
        baseWalk.klass = layout.walkedBase;
        baseWalk.layout = layout.walkedBaseLayout;
        TransferManagedFields(baseWalk, transfer);
    }

    bool classWalkEnded = false;
    for (const ScriptFieldEntry& entry : layout.fields)
    {
        TransferField(walk, entry, transfer, classWalkEnded);
        // Leaving here skips the remaining entries and also the style's Apply call.
        if (classWalkEnded)
            return false;
    }
    ApplyGUIStyleAfterTransfer(walk, transfer);
    return true;
}

template<class TransferFunction>
void TransferManagedObject(TransferFunction& transfer, ScriptingObject* instance, ScriptingClass* klass)
{
    ScriptingManager* manager = GetScriptingManagerPtr();
    if (manager == nullptr || klass == nullptr || (instance == nullptr && !TransferFunction::IsBuildingTypeTree()))
        return;
    const CommonScriptingClasses& common = manager->GetCommonClasses();
    ManagedFieldWalk walk = { instance, klass, &GetScriptFieldLayout(klass, common), &common, 0 };
    TransferManagedFields(walk, transfer);
}

namespace
{
// FNV-1a over the nodes, depth first.
void HashTypeTree(const TypeTree& node, uint32_t& hash)
{
    auto mix = [&hash](const void* data, size_t size) {
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 16777619u;
    };
    // The terminating zero is hashed with each text to keep neighbouring texts apart: type "ab"
    // with name "c" would otherwise give the same bytes as type "a" with name "bc".
    mix(node.m_Type.data(), node.m_Type.size() + 1);
    mix(node.m_Name.data(), node.m_Name.size() + 1);
    // Reduced to 0 or 1, so that the other meta flags of a node have no influence on the hash.
    const int32_t aligned = (node.m_MetaFlag & kAlignBytesFlag) != 0;
    mix(&node.m_ByteSize, sizeof(node.m_ByteSize));
    mix(&aligned, sizeof(aligned));
    for (const TypeTree& child : node.m_Children)
        HashTypeTree(child, hash);
}
}

// The lock is not held while the tree is built. Two threads asking for the same new class may both
// do the work, and the later one simply stores its result over the earlier.
uint32_t ComputeScriptFieldLayoutHash(ScriptingClass* klass)
{
    static std::mutex mutex;
    static std::unordered_map<ScriptingClass*, uint32_t> hashes;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto found = hashes.find(klass);
        if (found != hashes.end())
            return found->second;
    }
    TypeTree tree;
    TypeTreeBuildTransfer transfer(tree, kNoTransferInstructionFlags, nullptr, 0);
    // The fields need a parent node. Its two texts are hashed like any other node's, so changing
    // either one changes the hashes of all classes.
    transfer.BeginField("Base", "ScriptFields", nullptr, kNoTransferFlags);
    TransferManagedObject(transfer, nullptr, klass);
    transfer.EndField();
    uint32_t hash = 2166136261u;
    HashTypeTree(tree, hash);
    std::lock_guard<std::mutex> lock(mutex);
    hashes[klass] = hash;
    return hash;
}

// The templates are defined in this source file, so other source files can link only against the
// transfers instantiated here. A new transfer type needs a line of its own below.
#define TARNU_INSTANTIATE_FIELD_WALK(TransferFunction)                                                        \
    template void TransferManagedObject<TransferFunction>(TransferFunction&, ScriptingObject*, ScriptingClass*); \
    template bool TransferManagedFields<TransferFunction>(ManagedFieldWalk&, TransferFunction&);

TARNU_INSTANTIATE_FIELD_WALK(WriteStreamTransfer)
TARNU_INSTANTIATE_FIELD_WALK(ReadStreamTransfer)
TARNU_INSTANTIATE_FIELD_WALK(ReferenceRemapTransfer)
TARNU_INSTANTIATE_FIELD_WALK(TypeTreeBuildTransfer)

#undef TARNU_INSTANTIATE_FIELD_WALK
