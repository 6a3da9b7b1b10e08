#pragma once
// Mesh (class 43): triangle geometry as one VertexData, a 16-bit index buffer shared by its
// sub-meshes, bone weights and bind poses for skinning, blend shapes and the local bounds. It
// keeps its device VBO current, releases its CPU copies when it may, and tells its users
// (renderers) when it changes. The setters log the stated errors and leave the mesh unchanged.
// Main thread only; every change of memory the device may still read waits for the device fence.

#include <cstdint>
#include <vector>

#include "Runtime/BaseClasses/DependentList.h"
#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/Filters/Mesh/CollisionMeshData.h"
#include "Runtime/Filters/Mesh/CompressedMesh.h"
#include "Runtime/Filters/Mesh/VertexData.h"
#include "Runtime/Geometry/BoneInfluence.h"
#include "Runtime/Math/AABB.h"
#include "Runtime/Math/Matrix4x4.h"

class VBO;

struct SubMesh
{
    uint32_t firstByte = 0;
    uint32_t indexCount = 0;
    int32_t topology = 0; // 0 triangles, 1 strip, 2 quads; others are index lists
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    AABB localAABB = AABB(Vector3f::zero, Vector3f::zero);

    static const char* GetTypeString() { return "SubMesh"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

struct MeshBlendShape
{
    std::string name;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    Vector3f aabbMinDelta;
    Vector3f aabbMaxDelta;
    bool hasNormals = false;
    bool hasTangents = false;

    static const char* GetTypeString() { return "MeshBlendShape"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

struct MeshBlendShapeVertex
{
    Vector3f vertex;
    Vector3f normal;
    Vector3f tangent;
    int32_t index = 0;

    static const char* GetTypeString() { return "MeshBlendShapeVertex"; }
    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};

// Flags of Mesh::SetIndices.
enum SetIndicesFlags
{
    kIndices16Bit = 1,
    kIndicesRebuildCollision = 4,
    kIndicesResizeOnly = 8,
    kIndicesSpanAllVertices = 0x10
};

class Mesh : public NamedObject
{
public:
    static constexpr int kClassID = ClassID_Mesh;
    typedef dynamic_array<uint8_t> IndexBuffer;
    typedef std::vector<uint32_t> IndexList;

    Mesh(MemoryLabel label, ObjectCreationMode mode);
    ~Mesh() override;

    // Main-thread clean-up: waits for the fence, sends "OnDidModifyMeshDelete" and releases the VBO.
    bool ReleaseDeviceResources() override;
    void PostLoadAwake(int mode) override;
    // Loading thread: cooks the collision meshes the usage flags ask for.
    void PostLoadAwakeThreaded() override { m_CollisionMesh.Cook(*this); }
    bool QueryClassFlag() const override { return true; }
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer&) override {}
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // ---- Contents ----
    // One empty sub-mesh, no indices, blend shapes or bone weights; keepVertexLayout keeps the
    // channels with 0 vertices. Bind poses stay.
    void Clear(bool keepVertexLayout);
    int GetSubMeshCount() const { return int(m_SubMeshes.size()); }
    void SetSubMeshCount(unsigned count);
    const SubMesh& GetSubMesh(unsigned index) const { return m_SubMeshes[index]; }

    void SetVertices(const Vector3f* data, uint32_t count);
    void SetNormals(const Vector3f* data, uint32_t count);
    void SetTangents(const Vector4f* data, uint32_t count);
    void SetUv(int set, const Vector2f* data, uint32_t count);
    void SetColors(const ColorRGBAf* data, uint32_t count);
    void SetColors32(const ColorRGBA32* data, uint32_t count);
    void GetColors(ColorRGBAf* out) const;
    void GetColors32(ColorRGBA32* out) const;
    // False (logged) when the count is neither 0 nor the vertex count.
    bool SetBoneWeights(const BoneInfluence* data, uint32_t count);
    void SetBindPoses(const Matrix4x4f* data, uint32_t count);
    void SetBounds(const AABB& bounds);
    const AABB& GetBounds() const { return m_LocalAABB; }

    // indices are 16-bit with kIndices16Bit, else 32-bit; false (logged) on a refusal.
    bool SetIndices(unsigned subMesh, const void* indices, uint32_t count, int topology, uint32_t flags);
    // Every sub-mesh (or one) as triangles: strips unrolled, quads split.
    bool GetTriangles(IndexList& out) const;
    bool GetTriangles(IndexList& out, unsigned subMesh) const;
    bool GetIndices(IndexList& out, unsigned subMesh) const;
    // Null when the index buffer is empty.
    const uint16_t* GetSubMeshIndexData(unsigned subMesh) const;
    const IndexBuffer& GetIndexBuffer() const { return m_IndexBuffer; }

    void RecalculateBounds();
    void RecalculateNormals();
    void MarkDynamic() { m_IsDynamic = true; }
    bool IsDynamic() const { return m_IsDynamic; }

    uint32_t GetVertexCount() const { return m_VertexData.GetVertexCount(); }
    uint32_t GetAvailableChannels() const { return m_VertexData.GetChannelMask(); }
    const VertexData& GetVertexData() const { return m_VertexData; }
    VertexData& GetVertexDataForWriting() { return m_VertexData; }
    bool HasVertexData() const { return m_VertexData.GetDataPtr() != nullptr; }
    StrideIterator<Vector3f> GetPositions() const { return m_VertexData.GetVector3fChannel(kShaderChannelVertex); }
    StrideIterator<Vector3f> GetNormals() const { return m_VertexData.GetVector3fChannel(kShaderChannelNormal); }
    StrideIterator<Vector4f> GetTangents() const { return m_VertexData.GetVector4fChannel(kShaderChannelTangent); }
    StrideIterator<Vector2f> GetUvs(int set) const { return m_VertexData.GetVector2fChannel(kShaderChannelTexCoord0 + set); }
    StrideIterator<ColorRGBA32> GetColors32() const { return m_VertexData.GetColor32Channel(kShaderChannelColor); }

    // ---- Settings ----
    uint8_t GetMeshCompression() const { return m_MeshCompression; }
    void SetMeshCompression(uint8_t level) { m_MeshCompression = level; }
    uint8_t GetStreamCompression() const { return m_StreamCompression; }
    void SetStreamCompression(uint8_t mode) { m_StreamCompression = mode; }
    bool CanAccessFromScript() const { return m_IsReadable; }
    void SetIsReadable(bool readable) { m_IsReadable = readable; }
    void SetKeepVertices(bool keep) { m_KeepVertices = keep; }
    void SetKeepIndices(bool keep) { m_KeepIndices = keep; }
    uint32_t GetMeshUsageFlags() const { return m_MeshUsageFlags; }
    void SetMeshUsageFlags(uint32_t flags) { m_MeshUsageFlags = flags; }
    CollisionMeshData& GetCollisionMeshData() { return m_CollisionMesh; }

    // ---- Device buffer ----
    // The VBO holding at least these channels (0: positions only), uploading what is dirty; null
    // when the mesh has no indices.
    VBO* GetVBOForDrawing(uint32_t channels);
    void UpdateVBO(uint32_t channels);
    // Hands this mesh's data to a VBO the caller owns; false with an empty index buffer.
    bool FillVBO(uint32_t channels, VBO& buffer);
    void FillVertexBufferData(VertexBufferData& out, uint32_t channels);
    void FillIndexBufferData(IndexBufferData& out) const;
    VBO* GetVBO() const { return m_VBO; }
    uint32_t GetUploadedChannels() const { return m_UploadedChannels; }
    // The device fence a batched draw recorded; the next change waits for it.
    void SetDeviceFence(uint32_t fence) { m_DeviceFence = fence; m_FencePending = true; }

    // ---- Copies and skinning ----
    // Positions by the matrix, normals and tangents by its inverse transpose (normalised);
    // everything else copied.
    void CopyTransformed(const Mesh& source, const Matrix4x4f& matrix);
    const dynamic_array<BoneInfluence>& GetSkin() const { return m_Skin; }
    const dynamic_array<Matrix4x4f>& GetBindPoses() const { return m_BindPose; }
    // One box per bind pose over the vertices each bone weighs; influences naming a bone without a
    // bind pose are skipped.
    const dynamic_array<MinMaxBox>& GetBoneBounds();
    int GetMaxBoneIndex();
    // 4: the influences; 2: BoneInfluence2 records; 1: the first bone indices; null otherwise.
    const void* GetBoneWeights(int bonesPerVertex);

    // ---- Change tracking ----
    void SetChannelsDirty(uint32_t vertexChannels, bool indices);
    // Lays the vertices out for this device's stream set and formats; returns the channels added.
    uint32_t UpdateVertexFormat(uint32_t vertexCount, uint32_t channels);
    // Users hear "OnDidModifyMesh", "OnDidModifyMeshBounds" and "OnDidModifyMeshDelete".
    void AddUser(DependentListNode& node) { m_Users.AddUser(node); }
    DependentList& GetUsers() { return m_Users; }

    const std::vector<MeshBlendShape>& GetShapes() const { return m_Shapes; }
    const dynamic_array<MeshBlendShapeVertex>& GetShapeVertices() const { return m_ShapeVertices; }

private:
    friend void CompressMesh(CompressedMesh& out, Mesh& mesh, int level);
    friend bool DecompressMesh(const CompressedMesh& compressed, Mesh& mesh);

    void WaitForDeviceFence();
    bool RefuseCompressedEdit();
    void FillDefaults(uint32_t first, uint32_t count, uint32_t channels);
    void DropSkinningCaches();
    void NotifyBoundsChanged();
    bool SetChannel(int channel, const void* data, uint32_t count, const char* propertyName);
    void RemoveChannel(int channel);
    void ResizeSubMeshIndices(unsigned subMesh, uint32_t indexCount);
    void RecalculateSubMeshBounds(SubMesh& subMesh);
    void AppendTriangles(IndexList& out, const SubMesh& subMesh) const;
    bool ValidateLoadedData();
    void ReleaseCpuCopiesIfAllowed();

    VertexData m_VertexData;
    uint8_t m_MeshCompression;
    uint8_t m_StreamCompression;
    bool m_IsReadable;
    bool m_KeepVertices;
    bool m_KeepIndices;
    uint32_t m_MeshUsageFlags;
    IndexBuffer m_IndexBuffer;
    dynamic_array<SubMesh> m_SubMeshes;
    dynamic_array<Matrix4x4f> m_BindPose;
    std::vector<MeshBlendShape> m_Shapes;
    dynamic_array<MeshBlendShapeVertex> m_ShapeVertices;
    dynamic_array<BoneInfluence> m_Skin;
    dynamic_array<MinMaxBox> m_CachedBoneBounds;
    dynamic_array<BoneInfluence2> m_CachedBones2;
    dynamic_array<int32_t> m_CachedBones1;
    int m_MaxBoneIndex;
    AABB m_LocalAABB;
    DependentList m_Users;
    uint32_t m_DeviceFence;
    bool m_FencePending;
    VBO* m_VBO;
    uint32_t m_UploadedChannels;
    bool m_VerticesDirty;
    bool m_IndicesDirty;
    bool m_IsDynamic;
    bool m_LoggedCompressedEdit;
    CollisionMeshData m_CollisionMesh;
};
