// Internal calls of TarnuEngine.Mesh, TarnuEngine.MeshFilter and TarnuEngine.SkinnedMeshRenderer:
// meshes created and edited by scripts, combining, and the bones, mesh, quality and bounds of a
// skinned renderer. Every array accessor of a mesh first asks whether scripts may access it; when
// they may not, it logs an error naming the mesh and does nothing (getters give an empty array).

#include <cstring>

#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Filters/Mesh/MeshCombiner.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"
#include "Runtime/Geometry/TriangleStrips.h"
#include "Runtime/Geometry/TriangleStripifier.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectServices.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

namespace
{
using Tarnu::Transform;

// Managed classes the engine knows by role; they supply the element type of the arrays built
// below.
const CommonScriptingClasses& Classes() { return GetScriptingManager().GetCommonClasses(); }

// Arrays are created in the current domain, with klass as the element class. Callers write raw
// native elements into most of them, so the native element size has to equal the managed one.
MonoArray* NewArray(ScriptingClass* klass, size_t count) { return mono_array_new(mono_domain_get(), klass, count); }

// Gives a view into the managed array, not a copy. Null and empty arrays both come out as a null
// pointer with count 0, so the setters need no separate null test.
template<class T> const T* ArrayData(MonoArray* array, uint32_t& count)
{
    // Count is written on each path, which is why callers can declare it without a value.
    count = array != nullptr ? uint32_t(mono_array_length(array)) : 0;
    return count > 0 ? mono_array_addr(array, T, 0) : nullptr;
}

// The mesh behind self when scripts may access it; otherwise the error (with the mesh's name) is
// logged and null returned. A null self raises.
Mesh* AccessibleMesh(MonoObject* self, const char* refusal)
{
    // A null here means the exception was already raised, so callers just leave.
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    if (mesh == nullptr)
        return nullptr;
    if (!mesh->CanAccessFromScript())
    {
        // The refusal text is itself the format string and has to hold one %s, which takes the
        // mesh's name.
        LogErrorString(FormatString(refusal, mesh->GetName()), __LINE__, mesh->GetInstanceID());
        return nullptr;
    }
    return mesh;
}

// Copies one vertex channel into a fresh managed array. The bytes are taken over without
// conversion, so T has to match both the channel's stored format and the managed element class.
template<class T> MonoArray* CopyChannel(MonoObject* self, int channel, ScriptingClass* klass, const char* refusal)
{
    Mesh* mesh = AccessibleMesh(self, refusal);
    // AccessibleMesh returns null for two reasons, and the second, unchecked lookup separates
    // them. If the mesh exists, access was refused and the script gets an empty array; if not, an
    // exception was raised and the null goes unused.
    if (mesh == nullptr)
        return ScriptingObjectToObject<Mesh>(self) != nullptr ? NewArray(klass, 0) : nullptr;
    const VertexData& data = mesh->GetVertexData();
    // A channel the mesh doesn't have gives an array of length 0, not one zero per vertex. Scripts
    // can tell "no normals" from "normals of zero" by the length.
    if (!data.HasChannel(channel) || !mesh->HasVertexData())
        return NewArray(klass, 0);
    const uint32_t count = mesh->GetVertexCount();
    MonoArray* array = NewArray(klass, count);
    const uint8_t* source = data.GetChannelPointer(channel);
    // The stride is the distance between one vertex's value and the next, which exceeds sizeof(T)
    // when channels are interleaved. With a stride of 24, vertex 2 is read at byte 48.
    const size_t stride = size_t(data.GetChannelStride(channel));
    T* out = mono_array_addr(array, T, 0);
    // Copied one by one because the source may be spaced out while the managed array is packed.
    // memcpy also makes no demand on the alignment of the source.
    for (uint32_t i = 0; i < count; ++i)
        std::memcpy(&out[i], source + i * stride, sizeof(T));
    return array;
}

// Native indices are unsigned and managed ones signed, both 32 bits wide, so the bytes can be
// copied in one block. An empty list gives an empty array, never null.
MonoArray* IndexArray(const Mesh::IndexList& list)
{
    MonoArray* array = NewArray(Classes().int32, list.size());
    // Skips taking the address of element 0 in an array that has none.
    if (!list.empty())
        std::memcpy(mono_array_addr(array, int32_t, 0), list.data(), list.size() * sizeof(uint32_t));
    return array;
}

void Mesh_Internal_Create(MonoObject* self)
{
    // Builds the native half of a mesh whose managed half, self, already exists.
    Mesh* mesh = static_cast<Mesh*>(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault));
    // The steps run in a fixed order: the mesh has its instance ID and its default contents before
    // it is bound to self, and PostLoadAwake comes last, on a mesh that is complete and bound.
    RegisterObjectWithNewInstanceID(mesh);
    mesh->ResetToDefaults();
    BindManagedObject(self, mesh);
    mesh->PostLoadAwake(4);
}

void Mesh_Clear(MonoObject* self, MonoBoolean keepLayout)
{
    // Clearing is not subject to the script-access check, as it reads no vertex data out. The
    // comparison turns the one-byte managed boolean into a bool.
    if (Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self))
        mesh->Clear(keepLayout != 0);
}

MonoBoolean Mesh_get_isReadable(MonoObject* self)
{
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    // Answers the question AccessibleMesh asks, but without logging, so a script can test before
    // it touches the arrays. The call table also lists it under get_canAccess.
    return mesh != nullptr && mesh->CanAccessFromScript();
}

// The getters differ in element type, channel, managed class and error text. When adding one,
// change all four together; the type and the class describe the same element.
MonoArray* Mesh_get_vertices(MonoObject* self) { return CopyChannel<Vector3f>(self, kShaderChannelVertex, Classes().vector3, "Not allowed to access vertices on mesh '%s'"); }
MonoArray* Mesh_get_normals(MonoObject* self) { return CopyChannel<Vector3f>(self, kShaderChannelNormal, Classes().vector3, "Not allowed to access normals on mesh '%s'"); }
// Tangents have four components, unlike vertices and normals, so both the native and the managed
// type are the four-float vector.
MonoArray* Mesh_get_tangents(MonoObject* self) { return CopyChannel<Vector4f>(self, kShaderChannelTangent, Classes().vector4, "Not allowed to access tangents on mesh '%s'"); }
// Texture coordinate channel 0 pairs with SetUv(0, ...) in Mesh_set_uv, and channel 1 below with
// SetUv(1, ...).
MonoArray* Mesh_get_uv(MonoObject* self) { return CopyChannel<Vector2f>(self, kShaderChannelTexCoord0, Classes().vector2, "Not allowed to access uv on mesh '%s'"); }
MonoArray* Mesh_get_uv2(MonoObject* self) { return CopyChannel<Vector2f>(self, kShaderChannelTexCoord1, Classes().vector2, "Not allowed to access uv2 on mesh '%s'"); }

void Mesh_set_vertices(MonoObject* self, MonoArray* values)
{
    uint32_t count;
    // Unpacked before the access check, which is harmless as nothing is copied yet. A null array
    // reaches SetVertices as no data with count 0.
    const Vector3f* data = ArrayData<Vector3f>(values, count);
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to access vertices on mesh '%s'"))
        mesh->SetVertices(data, count);
}

void Mesh_set_normals(MonoObject* self, MonoArray* values)
{
    // Like the other setters, this passes a pointer into the managed array, meant only for the
    // length of the call.
    uint32_t count;
    const Vector3f* data = ArrayData<Vector3f>(values, count);
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to access normals on mesh '%s'"))
        mesh->SetNormals(data, count);
}

void Mesh_set_tangents(MonoObject* self, MonoArray* values)
{
    uint32_t count;
    const Vector4f* data = ArrayData<Vector4f>(values, count);
    // The count is in whole four-float elements, not in floats: an array of 10 tangents passes 10.
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to access tangents on mesh '%s'"))
        mesh->SetTangents(data, count);
}

void Mesh_set_uv(MonoObject* self, MonoArray* values)
{
    uint32_t count;
    const Vector2f* data = ArrayData<Vector2f>(values, count);
    // The first argument picks the coordinate set: 0 is the one Mesh_get_uv reads back.
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to access uv on mesh '%s'"))
        mesh->SetUv(0, data, count);
}

void Mesh_set_uv2(MonoObject* self, MonoArray* values)
{
    uint32_t count;
    const Vector2f* data = ArrayData<Vector2f>(values, count);
    // Set 1, read back by Mesh_get_uv2.
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to access uv2 on mesh '%s'"))
        mesh->SetUv(1, data, count);
}

void Mesh_INTERNAL_get_bounds(MonoObject* self, AABB* out)
{
    // Bounds are open even for meshes whose arrays scripts may not access. If self is null, out
    // keeps what the caller put in it.
    if (Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self))
        *out = mesh->GetBounds();
}

void Mesh_INTERNAL_set_bounds(MonoObject* self, const AABB* value)
{
    // Stores the box as given; Mesh_RecalculateBounds is the call that derives one from the mesh.
    if (Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self))
        mesh->SetBounds(*value);
}

// Serves both managed colour types from the single colour channel. As one channel is read out as
// floats or as bytes, a plain copy like CopyChannel's can't serve both, so the mesh's own member
// function, passed as fill, writes the elements.
template<class T> MonoArray* ColorArray(MonoObject* self, ScriptingClass* klass, void (Mesh::*fill)(T*) const)
{
    Mesh* mesh = AccessibleMesh(self, "Not allowed to access colors on mesh '%s'");
    // The same split as in CopyChannel: an empty array for a refused mesh, null after a raised
    // exception.
    if (mesh == nullptr)
        return ScriptingObjectToObject<Mesh>(self) != nullptr ? NewArray(klass, 0) : nullptr;
    if (!mesh->GetVertexData().HasChannel(kShaderChannelColor) || !mesh->HasVertexData())
        return NewArray(klass, 0);
    // Sized by the vertex count because fill is given no length: it receives only the address of
    // the first element and writes one colour per vertex.
    MonoArray* array = NewArray(klass, mesh->GetVertexCount());
    if (mesh->GetVertexCount() > 0)
        (mesh->*fill)(mono_array_addr(array, T, 0));
    return array;
}

MonoArray* Mesh_get_colors(MonoObject* self) { return ColorArray<ColorRGBAf>(self, Classes().color, &Mesh::GetColors); }
MonoArray* Mesh_get_colors32(MonoObject* self)
{
    // The cast spells out the exact member signature, so the const version that fills a
    // ColorRGBA32 array is the one chosen.
    return ColorArray<ColorRGBA32>(self, Classes().color32, static_cast<void (Mesh::*)(ColorRGBA32*) const>(&Mesh::GetColors32));
}

void Mesh_set_colors(MonoObject* self, MonoArray* values)
{
    uint32_t count;
    // Both colour setters report refusal with the same text as the getters; only the element type
    // and the mesh function differ.
    const ColorRGBAf* data = ArrayData<ColorRGBAf>(values, count);
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to access colors on mesh '%s'"))
        mesh->SetColors(data, count);
}

void Mesh_set_colors32(MonoObject* self, MonoArray* values)
{
    uint32_t count;
    const ColorRGBA32* data = ArrayData<ColorRGBA32>(values, count);
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to access colors on mesh '%s'"))
        mesh->SetColors32(data, count);
}

void Mesh_RecalculateBounds(MonoObject* self)
{
    // Goes through the access check because the box is worked out from the vertex data.
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to call RecalculateBounds() on mesh '%s'"))
        mesh->RecalculateBounds();
}

void Mesh_RecalculateNormals(MonoObject* self)
{
    // A refused mesh keeps the normals it has; the error in the log is the only sign.
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to call RecalculateNormals() on mesh '%s'"))
        mesh->RecalculateNormals();
}

// Does nothing, so the mesh stays as it was, even for a null self, which raises nothing here. The
// entry in the table still gives the managed method a function to bind to.
void Mesh_Optimize(MonoObject*) {}

// Mesh::GetAllTriangles: GetTriangles over every sub-mesh.
MonoArray* Mesh_get_triangles(MonoObject* self)
{
    Mesh* mesh = AccessibleMesh(self, "Not allowed to access triangles on mesh '%s'");
    // Stays empty if the mesh is refused, and the return below turns it into the empty array.
    Mesh::IndexList list;
    if (mesh != nullptr)
        mesh->GetTriangles(list);
    // Three outcomes: the filled list for an accessible mesh, an empty array for a refused one,
    // and null once the exception for a missing mesh was raised. The condition groups as
    // (accessible or existing) ? array : null.
    return mesh != nullptr || ScriptingObjectToObject<Mesh>(self) != nullptr ? IndexArray(list) : nullptr;
}

// Mesh::SetIndicesFromInt32: SetIndices from 32-bit indices.
void Mesh_set_triangles(MonoObject* self, MonoArray* values)
{
    uint32_t count;
    const int32_t* data = ArrayData<int32_t>(values, count);
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to access triangles on mesh '%s'"))
    {
        // The count is cut to one first, because the new list is meant to be the whole mesh.
        // Without this step, other sub-meshes would keep their old triangles beside the new ones.
        mesh->SetSubMeshCount(1);
        // The 0 before the flag is the triangle-list topology; the flag asks for the collision
        // data to follow the new indices.
        mesh->SetIndices(0, data, count, 0, kIndicesRebuildCollision);
    }
}

MonoArray* Mesh_GetTriangles(MonoObject* self, int subMesh)
{
    Mesh* mesh = AccessibleMesh(self, "Not allowed to call GetTriangles() on mesh '%s'");
    Mesh::IndexList list;
    // Reads a single sub-mesh, where Mesh_get_triangles gathers them all. The outcomes for refused
    // and missing meshes are the same.
    if (mesh != nullptr)
        mesh->GetTriangles(list, unsigned(subMesh));
    return mesh != nullptr || ScriptingObjectToObject<Mesh>(self) != nullptr ? IndexArray(list) : nullptr;
}

void Mesh_SetTriangles(MonoObject* self, MonoArray* values, int subMesh)
{
    uint32_t count;
    const int32_t* data = ArrayData<int32_t>(values, count);
    // Replaces one sub-mesh and leaves the sub-mesh count alone, unlike Mesh_set_triangles. To
    // fill several, a script sets subMeshCount first.
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to call SetTriangles() on mesh '%s'"))
        mesh->SetIndices(unsigned(subMesh), data, count, 0, kIndicesRebuildCollision);
}

MonoArray* Mesh_GetIndices(MonoObject* self, int subMesh)
{
    Mesh* mesh = AccessibleMesh(self, "Not allowed to call GetIndices() on mesh '%s'");
    Mesh::IndexList list;
    // The indices come without their topology, so a script needs Mesh_GetTopology to know how to
    // group them.
    if (mesh != nullptr)
        mesh->GetIndices(list, unsigned(subMesh));
    return mesh != nullptr || ScriptingObjectToObject<Mesh>(self) != nullptr ? IndexArray(list) : nullptr;
}

void Mesh_SetIndices(MonoObject* self, MonoArray* values, int topology, int subMesh)
{
    uint32_t count;
    const int32_t* data = ArrayData<int32_t>(values, count);
    // The general form of Mesh_SetTriangles: the caller's topology number goes through unchanged,
    // where that call fixes it at 0.
    if (Mesh* mesh = AccessibleMesh(self, "Not allowed to call SetIndices() on mesh '%s'"))
        mesh->SetIndices(unsigned(subMesh), data, count, topology, kIndicesRebuildCollision);
}

int Mesh_GetTopology(MonoObject* self, int subMesh)
{
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    // 0 is also the number of the triangle topology, so the return value alone doesn't tell an
    // error from a triangle mesh.
    if (mesh == nullptr)
        return 0;
    // The unsigned cast lets one comparison refuse both ends: -1 becomes 4294967295, which is
    // beyond the count. With 2 sub-meshes, 0 and 1 pass.
    ERROR_RETURN_IF(unsigned(subMesh) >= unsigned(mesh->GetSubMeshCount()), "Failed getting topology. Submesh index is out of bounds.", 0);
    return mesh->GetSubMesh(unsigned(subMesh)).topology;
}

int Mesh_get_vertexCount(MonoObject* self)
{
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    // Counts are given without the access check, so scripts can read them on meshes whose arrays
    // are closed to them.
    return mesh != nullptr ? int(mesh->GetVertexCount()) : 0;
}

int Mesh_get_subMeshCount(MonoObject* self)
{
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    return mesh != nullptr ? mesh->GetSubMeshCount() : 0;
}

void Mesh_set_subMeshCount(MonoObject* self, int count)
{
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    if (mesh == nullptr)
        return;
    // Must come before the cast below, which would turn -1 into a request for 4294967295
    // sub-meshes.
    ERROR_RETURN_VOID_IF(count < 0, "subMeshCount can't be set to negative value");
    mesh->SetSubMeshCount(unsigned(count));
}

// The strip is expanded and stored as a plain triangle list. A strip of 4 indices describes up to
// 2 triangles, so up to 6 list indices are stored.
void Mesh_SetTriangleStrip(MonoObject* self, MonoArray* strip, int subMesh)
{
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    if (mesh == nullptr)
        return;
    uint32_t count;
    const int32_t* data = ArrayData<int32_t>(strip, count);
    // Stays empty for a null or empty strip, and SetIndices then receives a count of 0.
    dynamic_array<uint32_t> triangles(kMemTempOverflow);
    if (count > 0)
        AppendStripAsTriangles32(reinterpret_cast<const uint32_t*>(data), int(count), triangles);
    mesh->SetIndices(unsigned(subMesh), triangles.data(), uint32_t(triangles.size()), 0, kIndicesRebuildCollision);
}

// Works the opposite way to Mesh_SetTriangleStrip: it reads the stored triangles and builds a new
// strip from them. The strip a script gets back therefore need not equal the one it set.
MonoArray* Mesh_GetTriangleStrip(MonoObject* self, int subMesh)
{
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    if (mesh == nullptr)
        return nullptr;
    Mesh::IndexList triangles;
    mesh->GetTriangles(triangles, unsigned(subMesh));
    dynamic_array<uint32_t> strip(kMemGeometryTemp);
    Mesh::IndexList result;
    // When no single strip can be made, result stays empty and the script gets an array of length
    // 0.
    if (StripifyToSingleStrip(triangles.data(), uint32_t(triangles.size()), strip))
        result.assign(strip.begin(), strip.end());
    return IndexArray(result);
}

// The managed CombineInstance: mesh instance id, sub-mesh index, matrix.
struct ManagedCombineInstance
{
    // Managed elements are read in place through this type, so the field order is fixed by the
    // managed struct.
    int32_t meshInstanceID;
    int32_t subMeshIndex;
    Matrix4x4f transform;
};
// Two 4-byte integers and sixteen floats make 8 + 64 = 72. Any other size would misread the
// elements after the first, since the array is stepped through in units of this struct.
static_assert(sizeof(ManagedCombineInstance) == 72, "the managed CombineInstance is 72 bytes");

void Mesh_CombineMeshes(MonoObject* self, MonoArray* combine, MonoBoolean mergeSubMeshes, MonoBoolean useMatrices)
{
    // The target is the mesh behind self; the sources come only from the array.
    Mesh* target = ScriptingObjectToObjectChecked<Mesh>(self);
    if (target == nullptr)
        return;
    uint32_t count;
    const ManagedCombineInstance* source = ArrayData<ManagedCombineInstance>(combine, count);
    CombineInstances instances(kMemTempOverflow);
    // One entry per managed element, so index i means the same in both arrays. A null array gives
    // no instances, and CombineMeshes is still called.
    instances.resize_initialized(count, CombineInstance());
    for (uint32_t i = 0; i < count; ++i)
    {
        // The managed struct names a mesh by instance ID while CombineInstance holds the mesh
        // itself, so the array can't be copied as a block.
        instances[i].mesh = PPtr<Mesh>(source[i].meshInstanceID).Resolve();
        instances[i].subMeshIndex = source[i].subMeshIndex;
        instances[i].transform = source[i].transform;
    }
    CombineMeshes(instances, *target, mergeSubMeshes != 0, useMatrices != 0);
}

MonoArray* Mesh_get_boneWeights(MonoObject* self)
{
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    if (mesh == nullptr)
        return nullptr;
    // A reference to the mesh's own list. The script receives a copy, so edits to the returned
    // array take effect only once it is assigned back.
    const dynamic_array<BoneInfluence>& skin = mesh->GetSkin();
    MonoArray* array = NewArray(Classes().boneWeight, skin.size());
    // One block copy, which relies on BoneInfluence having the same layout as the managed bone
    // weight. A change to either has to be made in both.
    if (!skin.empty())
        std::memcpy(mono_array_addr(array, BoneInfluence, 0), skin.data(), skin.size() * sizeof(BoneInfluence));
    return array;
}

void Mesh_set_boneWeights(MonoObject* self, MonoArray* values)
{
    uint32_t count;
    const BoneInfluence* data = ArrayData<BoneInfluence>(values, count);
    // Goes by the plain null check and not through AccessibleMesh, as do the other skinning
    // accessors here.
    if (Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self))
        mesh->SetBoneWeights(data, count);
}

MonoArray* Mesh_get_bindposes(MonoObject* self)
{
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    if (mesh == nullptr)
        return nullptr;
    const dynamic_array<Matrix4x4f>& poses = mesh->GetBindPoses();
    // The length is the number of bind poses, which is independent of the vertex count that sizes
    // the vertex arrays.
    MonoArray* array = NewArray(Classes().matrix4x4, poses.size());
    // Matrices cross as sixteen packed floats each, so the whole list is copied at once.
    if (!poses.empty())
        std::memcpy(mono_array_addr(array, Matrix4x4f, 0), poses.data(), poses.size() * sizeof(Matrix4x4f));
    return array;
}

// Mesh::SetBindposes: SetBindPoses.
void Mesh_set_bindposes(MonoObject* self, MonoArray* values)
{
    uint32_t count;
    const Matrix4x4f* data = ArrayData<Matrix4x4f>(values, count);
    // A null array arrives as count 0, in the same way as in the vertex setters.
    if (Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self))
        mesh->SetBindPoses(data, count);
}

void Mesh_MarkDynamic(MonoObject* self)
{
    Mesh* mesh = ScriptingObjectToObjectChecked<Mesh>(self);
    // Refusal is silent here, unlike in AccessibleMesh: the call is a hint about use, and no log
    // entry is made.
    if (mesh != nullptr && mesh->CanAccessFromScript())
        mesh->MarkDynamic();
}

// ---- MeshFilter ----

void MeshFilter_set_mesh(MonoObject* self, MonoObject* mesh)
{
    if (MeshFilter* filter = ScriptingObjectToObjectChecked<MeshFilter>(self))
    {
        // Finds the live mesh first and takes the ID from it, so a wrapper without a native mesh
        // gives 0, meaning no mesh.
        Mesh* native = ScriptingObjectToObject<Mesh>(mesh);
        filter->SetSharedMesh(PPtr<Mesh>(native != nullptr ? native->GetInstanceID() : 0));
    }
}

void MeshFilter_set_sharedMesh(MonoObject* self, MonoObject* mesh)
{
    // Takes the ID straight from the wrapper without looking up the native mesh here, which is the
    // difference from MeshFilter_set_mesh.
    if (MeshFilter* filter = ScriptingObjectToObjectChecked<MeshFilter>(self))
        filter->SetSharedMesh(PPtr<Mesh>(ScriptingObjectInstanceID(mesh)));
}

// ---- SkinnedMeshRenderer ----

SkinnedMeshRenderer* Skinned(MonoObject* self) { return ScriptingObjectToObjectChecked<SkinnedMeshRenderer>(self); }

MonoArray* SkinnedMeshRenderer_get_bones(MonoObject* self)
{
    SkinnedMeshRenderer* renderer = Skinned(self);
    if (renderer == nullptr)
        return nullptr;
    const SkinnedMeshRenderer::BoneArray& bones = renderer->GetBones();
    // The element class is the managed Transform, so the array must hold only Transform wrappers
    // or null.
    MonoArray* array = NewArray(GetScriptingClassForClassID(ClassID_Transform), bones.size());
    // References are stored with mono_array_setref, not copied as bytes like the numeric arrays,
    // because the garbage collector has to learn of each reference written. Each bone is resolved
    // to its object and then to its managed wrapper.
    for (size_t i = 0; i < bones.size(); ++i)
        mono_array_setref(array, i, GetOrCreateManagedObject(bones[i].Resolve()));
    return array;
}

void SkinnedMeshRenderer_set_bones(MonoObject* self, MonoArray* bones)
{
    SkinnedMeshRenderer* renderer = Skinned(self);
    if (renderer == nullptr)
        return;
    // A null array counts as no bones and doesn't raise.
    const size_t count = bones != nullptr ? mono_array_length(bones) : 0;
    dynamic_array<int32_t> ids(kMemTempOverflow);
    for (size_t i = 0; i < count; ++i)
    {
        // The lookup is unchecked, so an empty slot raises nothing.
        Transform* bone = ScriptingObjectToObject<Transform>(mono_array_get(bones, MonoObject*, i));
        // An empty slot is stored as 0 and not skipped, because bone weights refer to bones by
        // position. {A, null, B} becomes {idA, 0, idB}, and B keeps index 2.
        ids.push_back(bone != nullptr ? bone->GetInstanceID() : 0);
    }
    // The ID list is temporary and freed on return, so it is only valid during this call.
    renderer->SetBones(ids.data(), int(ids.size()));
}

MonoObject* SkinnedMeshRenderer_get_rootBone(MonoObject* self)
{
    SkinnedMeshRenderer* renderer = Skinned(self);
    // The root is held as a reference by ID, so it is resolved on each read.
    return renderer != nullptr ? GetOrCreateManagedObject(renderer->GetRootBone().Resolve()) : nullptr;
}

void SkinnedMeshRenderer_set_rootBone(MonoObject* self, MonoObject* root)
{
    if (SkinnedMeshRenderer* renderer = Skinned(self))
    {
        Transform* bone = ScriptingObjectToObject<Transform>(root);
        // Assigning null stores ID 0, which clears the root bone without raising.
        renderer->SetRootBone(PPtr<Transform>(bone != nullptr ? bone->GetInstanceID() : 0));
    }
}

int SkinnedMeshRenderer_get_quality(MonoObject* self)
{
    SkinnedMeshRenderer* renderer = Skinned(self);
    // The quality crosses as a plain integer in both directions; no range is checked on this side.
    return renderer != nullptr ? renderer->GetQuality() : 0;
}

void SkinnedMeshRenderer_set_quality(MonoObject* self, int quality)
{
    if (SkinnedMeshRenderer* renderer = Skinned(self))
        renderer->SetQuality(quality);
}

MonoObject* SkinnedMeshRenderer_get_sharedMesh(MonoObject* self)
{
    SkinnedMeshRenderer* renderer = Skinned(self);
    // Gives the wrapper of the mesh in use; repeated reads do not copy the mesh.
    return renderer != nullptr ? GetOrCreateManagedObject(renderer->GetMesh()) : nullptr;
}

void SkinnedMeshRenderer_set_sharedMesh(MonoObject* self, MonoObject* mesh)
{
    // Passes the mesh pointer itself, where the MeshFilter setters pass a reference by ID. A null
    // mesh is handed on as null.
    if (SkinnedMeshRenderer* renderer = Skinned(self))
        renderer->SetSharedMesh(ScriptingObjectToObject<Mesh>(mesh));
}

MonoBoolean SkinnedMeshRenderer_get_updateWhenOffscreen(MonoObject* self)
{
    SkinnedMeshRenderer* renderer = Skinned(self);
    // The null test comes first, so a missing renderer reads as false after the exception.
    return renderer != nullptr && renderer->GetUpdateWhenOffscreen();
}

void SkinnedMeshRenderer_set_updateWhenOffscreen(MonoObject* self, MonoBoolean value)
{
    // Any non-zero byte from the managed side counts as true.
    if (SkinnedMeshRenderer* renderer = Skinned(self))
        renderer->SetUpdateWhenOffscreen(value != 0);
}

void SkinnedMeshRenderer_INTERNAL_get_localBounds(MonoObject* self, AABB* out)
{
    if (SkinnedMeshRenderer* renderer = Skinned(self))
        *out = renderer->GetLocalBounds();
}

void SkinnedMeshRenderer_INTERNAL_set_localBounds(MonoObject* self, const AABB* value)
{
    // The box is copied out of the caller's memory during the call.
    if (SkinnedMeshRenderer* renderer = Skinned(self))
        renderer->SetLocalBounds(*value);
}

void SkinnedMeshRenderer_BakeMesh(MonoObject* self, MonoObject* mesh)
{
    // Checked before the target, so with both missing the exception is about the renderer.
    SkinnedMeshRenderer* renderer = Skinned(self);
    if (renderer == nullptr)
        return;
    // The script supplies the mesh to be written; none is created here, and a null one raises.
    if (Mesh* target = ScriptingObjectToObjectChecked<Mesh>(mesh))
        renderer->BakeMesh(*target);
}

// Pairs a managed method name with the native function that serves it.
struct Binding
{
    // Points at a string literal in the table below, so it stays valid for the whole run and needs
    // no freeing.
    const char* name;
    // Type-erased, so a table entry can't reveal a signature that differs from the managed
    // declaration.
    const void* function;
};

// Builds both halves of an entry from one spelling: MESH_CALL(Mesh, Clear) gives
// "TarnuEngine.Mesh::Clear" and the function Mesh_Clear. Renaming a function therefore means
// renaming the managed method too, or writing the entry by hand.
#define MESH_CALL(klass, name) { "TarnuEngine." #klass "::" #name, reinterpret_cast<const void*>(klass##_##name) }
// A new call must be listed here to be registered. get_canAccess is written out in full because it
// shares Mesh_get_isReadable, a name the macro could not derive.
const Binding kMeshCalls[] = {
    MESH_CALL(Mesh, Internal_Create), MESH_CALL(Mesh, Clear), MESH_CALL(Mesh, get_isReadable),
    { "TarnuEngine.Mesh::get_canAccess", reinterpret_cast<const void*>(Mesh_get_isReadable) },
    MESH_CALL(Mesh, get_vertices), MESH_CALL(Mesh, set_vertices), MESH_CALL(Mesh, get_normals), MESH_CALL(Mesh, set_normals),
    MESH_CALL(Mesh, get_tangents), MESH_CALL(Mesh, set_tangents), MESH_CALL(Mesh, get_uv), MESH_CALL(Mesh, set_uv),
    MESH_CALL(Mesh, get_uv2), MESH_CALL(Mesh, set_uv2), MESH_CALL(Mesh, INTERNAL_get_bounds), MESH_CALL(Mesh, INTERNAL_set_bounds),
    MESH_CALL(Mesh, get_colors), MESH_CALL(Mesh, set_colors), MESH_CALL(Mesh, get_colors32), MESH_CALL(Mesh, set_colors32),
    MESH_CALL(Mesh, RecalculateBounds), MESH_CALL(Mesh, RecalculateNormals), MESH_CALL(Mesh, Optimize),
    MESH_CALL(Mesh, get_triangles), MESH_CALL(Mesh, set_triangles), MESH_CALL(Mesh, GetTriangles), MESH_CALL(Mesh, SetTriangles),
    MESH_CALL(Mesh, GetIndices), MESH_CALL(Mesh, SetIndices), MESH_CALL(Mesh, GetTopology), MESH_CALL(Mesh, get_vertexCount),
    MESH_CALL(Mesh, get_subMeshCount), MESH_CALL(Mesh, set_subMeshCount), MESH_CALL(Mesh, SetTriangleStrip),
    MESH_CALL(Mesh, GetTriangleStrip), MESH_CALL(Mesh, CombineMeshes), MESH_CALL(Mesh, get_boneWeights),
    MESH_CALL(Mesh, set_boneWeights), MESH_CALL(Mesh, get_bindposes), MESH_CALL(Mesh, set_bindposes), MESH_CALL(Mesh, MarkDynamic),
    MESH_CALL(MeshFilter, set_mesh), MESH_CALL(MeshFilter, set_sharedMesh),
    MESH_CALL(SkinnedMeshRenderer, get_bones), MESH_CALL(SkinnedMeshRenderer, set_bones),
    MESH_CALL(SkinnedMeshRenderer, get_rootBone), MESH_CALL(SkinnedMeshRenderer, set_rootBone),
    MESH_CALL(SkinnedMeshRenderer, get_quality), MESH_CALL(SkinnedMeshRenderer, set_quality),
    MESH_CALL(SkinnedMeshRenderer, get_sharedMesh), MESH_CALL(SkinnedMeshRenderer, set_sharedMesh),
    MESH_CALL(SkinnedMeshRenderer, get_updateWhenOffscreen), MESH_CALL(SkinnedMeshRenderer, set_updateWhenOffscreen),
    MESH_CALL(SkinnedMeshRenderer, INTERNAL_get_localBounds), MESH_CALL(SkinnedMeshRenderer, INTERNAL_set_localBounds),
    MESH_CALL(SkinnedMeshRenderer, BakeMesh),
};
#undef MESH_CALL
} // namespace

void RegisterTarnuEngineMeshBindings()
{
    // Registers the calls in table order; the loop takes its length from the array, so there is no
    // count to update.
    for (const Binding& binding : kMeshCalls)
        RegisterInternalCall(binding.name, binding.function);
}
