// The skinned renderer on the recording device: skin-list membership, messages, skinning through
// the device's job queue checked against a brute-force skin, bounds, baking and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Filters/Mesh/SkinnedMeshRenderer.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Mesh/MeshTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/SerializedBytes.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
// Also the text expected when the mesh has no weights at all, not just when the two counts differ.
const char* const kBonesMismatch = "Number of bind poses doesn't match number of bones in skinned mesh.";

// A strip of vertices up the y axis skinned to two bones, the lower at the origin and the upper
// at y = 1, with a bend between them; the bones are game objects of their own.
struct SkinnedRig
{
    Mesh* mesh;
    GameObject* object;
    GameObject* bones[2];
    SkinnedMeshRenderer* renderer;
    std::vector<Vector3f> positions = {{0, 0, 0}, {0.5f, 1, 0}, {0, 2, 0}, {1, 2, 0}};
    // Weights come first, then bone indices; unused slots have weight 0. Vertex 0 follows the
    // lower bone and vertex 2 the upper one, while vertices 1 and 3 are blended, for instance 0.25
    // and 0.75 for vertex 3.
    std::vector<BoneInfluence> skin = {{{1, 0, 0, 0}, {0, 0, 0, 0}},
                                       {{0.3f, 0.7f, 0, 0}, {0, 1, 0, 0}},
                                       {{1, 0, 0, 0}, {1, 0, 0, 0}},
                                       {{0.25f, 0.75f, 0, 0}, {0, 1, 0, 0}}};
    Matrix4x4f bindPoses[2];

    SkinnedRig()
    {
        // Has to come first: it registers the native classes that the objects below are made from.
        MeshTestDevice();
        mesh = static_cast<Mesh*>(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault));
        RegisterObjectWithNewInstanceID(mesh);
        mesh->ResetToDefaults();
        const std::vector<Vector3f> normals(4, Vector3f(1, 0, 0));
        const uint32_t triangles[6] = {0, 1, 2, 1, 3, 2};
        mesh->SetVertices(positions.data(), 4);
        mesh->SetNormals(normals.data(), 4);
        mesh->SetIndices(0, triangles, 6, 0, 0);
        // Takes mesh space into the upper bone's space, so a vertex at y = 1 lands at y = 0. The
        // bone's own position of (0, 1, 0) undoes this, and the unbent rig therefore reproduces
        // the original positions.
        bindPoses[1].MakeTranslation(Vector3f(0, -1, 0));
        mesh->SetBindPoses(bindPoses, 2);
        // The weights follow the vertices because there must be one influence for each of the
        // four.
        mesh->SetBoneWeights(skin.data(), 4);
        object = CreateGameObject("skinned", "Transform", "SkinnedMeshRenderer", nullptr);
        renderer = static_cast<SkinnedMeshRenderer*>(object->FindComponentExact(ClassID_SkinnedMeshRenderer));
        int ids[2];
        for (int i = 0; i < 2; ++i)
        {
            bones[i] = CreateGameObject("bone", "Transform", nullptr);
            // SetBones takes the instance IDs of the transforms, not those of the game objects.
            ids[i] = Tarnu::GetTransformOf(*bones[i])->GetInstanceID();
        }
        BoneTransform(1).SetLocalPosition(Vector3f(0, 1, 0));
        renderer->SetSharedMesh(mesh);
        renderer->SetBones(ids, 2);
        // Four influences per vertex, so that the renderer drops none of the weights Expected sums
        // up.
        renderer->SetQuality(4);
    }
    ~SkinnedRig()
    {
        // The renderer goes before the mesh it draws. The mesh belongs to no game object, so it
        // has to be deleted separately.
        DestroyGameObjectHierarchy(*object);
        for (GameObject* bone : bones)
            DestroyGameObjectHierarchy(*bone);
        if (Object* found = FindObjectWithInstanceID(meshID()))
            DeleteObject(found);
    }
    int meshID() const { return mesh->GetInstanceID(); }
    Transform& BoneTransform(int i) { return *Tarnu::GetTransformOf(*bones[i]); }
    Transform& RendererTransform() { return *Tarnu::GetTransformOf(*object); }

    // The brute-force skin of vertex v relative to a root matrix.
    Vector3f Expected(int v, const Matrix4x4f& root)
    {
        Vector3f sum = Vector3f::zero;
        for (int k = 0; k < 4; ++k)
        {
            // A slot without weight holds a filler index, so its bone is not looked at.
            if (skin[v].weight[k] == 0.0f)
                continue;
            const int bone = skin[v].boneIndex[k];
            // Read from the inside out: the bind pose takes the vertex into bone space, the bone's
            // matrix into the world, and root into the space the result is compared in.
            const Vector3f p = root.MultiplyPoint3(BoneTransform(bone).GetLocalToWorldMatrix().MultiplyPoint3(bindPoses[bone].MultiplyPoint3(positions[v])));
            sum += p * skin[v].weight[k];
        }
        return sum;
    }
    const float* SkinnedVertices() const
    {
        // The static casts hold only on the recording device, whose buffers keep their vertices in
        // memory, and only after skinning has made a buffer.
        return reinterpret_cast<const float*>(static_cast<BufferedVBO*>(renderer->GetSkinVertexBuffer())->GetVertexData());
    }
};

VertexChannelBindings PositionBindings()
{
    // Position and normal together make six floats per skinned vertex, which is the stride the
    // tests use to step through the result.
    VertexChannelBindings bindings;
    bindings.Bind(kShaderChannelVertex, 1);
    bindings.Bind(kShaderChannelNormal, 3);
    return bindings;
}

// Compares with a small tolerance because the renderer and the brute-force skin may round
// differently.
void ExpectNear(const Vector3f& expected, const float* actual, const char* what)
{
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(expected[k], actual[k], 1e-5f) << what << " component " << k;
}
} // namespace

// Membership needs the renderer to be visible, enabled and active all at once, so each step
// changes one of these and checks the list.
TEST(SkinnedMeshRenderer, OnlyVisibleEnabledActiveRenderersAreInTheSkinList)
{
    SkinnedRig rig;
    SkinnedMeshRenderer& r = *rig.renderer;
    EXPECT_FALSE(r.IsInSkinList());
    // The steps build on each other and must stay in this order; "enabled again", for example, is
    // listed only because the camera saw the renderer two steps earlier.
    struct Step
    {
        const char* what;
        std::function<void()> apply;
        bool listed;
    } steps[] = {
        {"seen by a camera", [&] { r.HandleBecameVisible(); }, true},
        {"disabled", [&] { r.SetEnabled(false); r.UpdateSkinListMembership(true); }, false},
        {"enabled again", [&] { r.SetEnabled(true); r.UpdateSkinListMembership(true); }, true},
        {"game object deactivated", [&] { rig.object->SetActiveRecursively(false); }, false},
        {"activated while visible", [&] { rig.object->SetActiveRecursively(true); r.HandleBecameVisible(); }, true},
        {"no longer seen", [&] { r.HandleBecameInvisible(); }, false},
        {"active but not visible", [&] { r.UpdateSkinListMembership(true); }, false},
    };
    for (const Step& step : steps)
    {
        step.apply();
        EXPECT_EQ(step.listed, r.IsInSkinList()) << step.what;
    }
}

TEST(SkinnedMeshRenderer, DrawingSkinsThroughTheJobQueueAndTheBoundsHoldTheSkin)
{
    SkinnedRig rig;
    // Bending the upper bone makes the blended vertices leave their rest positions, so an
    // unskinned copy of the mesh would fail.
    rig.BoneTransform(1).SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), 1.2f));
    // The bones do not hang under the renderer and stay put. Results must therefore come out
    // shifted by -3 in x, which shows that the root's space is used.
    rig.RendererTransform().SetLocalPosition(Vector3f(3, 0, 0));
    rig.renderer->Render(0, PositionBindings());
    ASSERT_NE(nullptr, rig.renderer->GetSkinVertexBuffer());
    // No root bone is set, so the renderer's own transform serves as the root.
    const Matrix4x4f root = rig.RendererTransform().GetWorldToLocalMatrixNoScale();
    const float* skinned = rig.SkinnedVertices();
    for (int v = 0; v < 4; ++v)
        ExpectNear(rig.Expected(v, root), skinned + 6 * v, "position");

    // The stored box, in the root's space, holds every skinned vertex; with update-when-offscreen
    // the bounds follow the bones.
    for (bool offscreen : {false, true})
    {
        rig.renderer->SetUpdateWhenOffscreen(offscreen);
        // The bounds are cached; marking them dirty makes GetLocalBounds work them out under the
        // new setting.
        rig.renderer->MarkTransformDirty();
        const AABB bounds = rig.renderer->GetLocalBounds();
        EXPECT_FALSE(rig.renderer->IsLocalBoundsDirty());
        for (int v = 0; v < 4; ++v)
        {
            const Vector3f p = rig.Expected(v, root);
            for (int k = 0; k < 3; ++k)
            {
                // The box is kept as centre and extent, so its lower side is their difference and
                // its upper side their sum. The slack absorbs rounding for vertices that lie right
                // on a face.
                EXPECT_LE(bounds.GetCenter()[k] - bounds.GetExtent()[k], p[k] + 1e-5f) << offscreen;
                EXPECT_GE(bounds.GetCenter()[k] + bounds.GetExtent()[k], p[k] - 1e-5f) << offscreen;
            }
        }
    }
    // With update-when-offscreen off, a box that was set by hand is kept even after the transform
    // is marked dirty.
    const AABB stored(Vector3f(1, 2, 3), Vector3f(4, 5, 6));
    rig.renderer->SetUpdateWhenOffscreen(false);
    rig.renderer->SetLocalBounds(stored);
    EXPECT_FALSE(rig.renderer->IsLocalBoundsDirty());
    rig.renderer->MarkTransformDirty();
    EXPECT_EQ(stored, rig.renderer->GetLocalBounds());
}

TEST(SkinnedMeshRenderer, TheFramePassSkinsEveryListedRendererInOneGroup)
{
    std::vector<std::unique_ptr<SkinnedRig>> rigs;
    for (int i = 0; i < 50; ++i)
    {
        rigs.emplace_back(new SkinnedRig);
        // Each rig gets its own angle, from 0 to 0.98, so results swapped between renderers would
        // not match.
        rigs.back()->BoneTransform(1).SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), 0.02f * float(i)));
        rigs.back()->renderer->HandleBecameVisible();
        ASSERT_TRUE(rigs.back()->renderer->IsInSkinList());
    }
    SkinnedRig hidden;  // never seen: never skinned
    SkinnedMeshRenderer::SkinAllMeshes(true);
    EXPECT_EQ(nullptr, hidden.renderer->GetSkinVertexBuffer());
    for (std::unique_ptr<SkinnedRig>& rig : rigs)
    {
        ASSERT_NE(nullptr, rig->renderer->GetSkinVertexBuffer());
        const Matrix4x4f root = rig->RendererTransform().GetWorldToLocalMatrixNoScale();
        // Vertex 3 starts at float 3 x 6 = 18. It is blended from both bones, so it depends on the
        // rig's own angle.
        ExpectNear(rig->Expected(3, root), rig->SkinnedVertices() + 18, "vertex 3");
    }
}

TEST(SkinnedMeshRenderer, MismatchedOrUnresolvedBonesMakeNoJob)
{
    SkinnedRig rig;
    // One job serves all three blocks and is cleared before each, so a null boneMatrices
    // afterwards means that this call set nothing.
    SkinMeshJob job;
    {
        // The largest bone index equals the bone count.
        const int one = Tarnu::GetTransformOf(*rig.bones[0])->GetInstanceID();
        // One bone and one bind pose agree in number, yet the weights still name bone 1. The count
        // check alone would let that through.
        rig.renderer->SetBones(&one, 1);
        Matrix4x4f pose;
        rig.mesh->SetBindPoses(&pose, 1);
        LogCapture log;
        job.Clear();
        EXPECT_FALSE(rig.renderer->PrepareSkinJob(job, kVertexChannelPositionMask, 0));
        EXPECT_EQ(1, log.Count(kBonesMismatch));
        EXPECT_EQ(nullptr, job.boneMatrices);
    }
    {
        // Bind poses and bones but no weights: refused rather than handing the kernels nothing.
        SkinnedRig bare;
        // Two bones and two bind poses remain, so the missing weights are the sole reason for the
        // refusal.
        bare.mesh->SetBoneWeights(nullptr, 0);
        LogCapture log;
        job.Clear();
        EXPECT_FALSE(bare.renderer->PrepareSkinJob(job, kVertexChannelPositionMask, 0));
        EXPECT_EQ(1, log.Count(kBonesMismatch));
    }
    {
        // ID 0 resolves to no transform. The counts match again once the bind poses are restored,
        // so the refusal comes without a message.
        const int gone[2] = {0, 0};
        rig.mesh->SetBindPoses(rig.bindPoses, 2);
        rig.renderer->SetBones(gone, 2);
        LogCapture log;
        job.Clear();
        EXPECT_FALSE(rig.renderer->PrepareSkinJob(job, kVertexChannelPositionMask, 0));
        EXPECT_EQ(0u, log.Count());
        EXPECT_EQ(nullptr, job.boneMatrices);
    }
}

TEST(SkinnedMeshRenderer, QualityIsClampedAndBlendedSkinsMarkNormalsForRenormalising)
{
    SkinnedRig rig;
    // Pairs of the value set and the value kept. Three influences are not offered and become 4;
    // values below 0 or above 4 go to the nearest end.
    const int cases[][2] = {{0, 0}, {-3, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {9, 4}};
    for (const auto& c : cases)
    {
        rig.renderer->SetQuality(c[0]);
        EXPECT_EQ(c[1], rig.renderer->GetQuality()) << c[0];
    }
    for (int quality : {1, 2, 4})
    {
        rig.renderer->SetQuality(quality);
        // The transform info is cached, so it must be marked dirty before a new quality can show
        // in it.
        rig.renderer->MarkTransformDirty();
        rig.renderer->UpdateTransformInfo();
        // One bone per vertex keeps a normal's length, so the type stays 0. Blending two or more
        // matrices can shorten it, hence the non-uniform scale flag.
        EXPECT_EQ(quality == 1 ? 0 : int(Tarnu::kNonUniformScaleTransform), rig.renderer->GetTransformInfo().transformType) << quality;
    }
    // A mirrored root keeps the mirrored bit.
    rig.RendererTransform().SetLocalScale(Vector3f(-1, 1, 1));
    // Quality 1 leaves the blending flag out, so the mirrored bit stands alone.
    rig.renderer->SetQuality(1);
    rig.renderer->MarkTransformDirty();
    rig.renderer->UpdateTransformInfo();
    EXPECT_EQ(int(Tarnu::kOddNegativeScaleTransform), rig.renderer->GetTransformInfo().transformType);

    LogCapture log;
    // The rig's mesh has no blend shapes, so even index 0 is out of range.
    rig.renderer->SetBlendShapeWeight(0, 1.0f);
    EXPECT_EQ(1, log.Count("Array index (0) is out of bounds (size=0)"));
}

TEST(SkinnedMeshRenderer, BakingIgnoresTheRootAndTheScaleAndDropsTheSkin)
{
    SkinnedRig rig;
    rig.BoneTransform(1).SetLocalRotation(AxisAngleToQuaternion(Vector3f(0, 0, 1), 0.7f));
    // Scale, position and root bone are all set to values that would visibly shift the result if
    // baking applied them in the wrong way. The bones are separate objects, so the scale does not
    // reach them.
    rig.RendererTransform().SetLocalScale(Vector3f(2, 2, 2));
    rig.RendererTransform().SetLocalPosition(Vector3f(0, 5, 0));
    rig.renderer->SetRootBone(PPtr<Transform>(rig.BoneTransform(1).GetInstanceID()));
    Mesh baked(kMemGeometry, CreationModeDefault);
    rig.renderer->BakeMesh(baked);
    // Baking disregards the root bone but leaves the renderer's setting in place afterwards.
    EXPECT_EQ(rig.BoneTransform(1).GetInstanceID(), rig.renderer->GetRootBone().GetInstanceID());
    ASSERT_EQ(4u, baked.GetVertexCount());
    EXPECT_TRUE(baked.GetSkin().empty());
    EXPECT_EQ(1, baked.GetSubMeshCount());
    Mesh::IndexList indices;
    baked.GetTriangles(indices, 0);
    EXPECT_EQ((Mesh::IndexList{0, 1, 2, 1, 3, 2}), indices);
    // The matrix without scale is the reference: the offset of 5 in y is undone, the factor of 2
    // is not.
    const Matrix4x4f root = rig.RendererTransform().GetWorldToLocalMatrixNoScale();
    for (int v = 0; v < 4; ++v)
        ExpectNear(rig.Expected(v, root), &baked.GetPositions()[v].x, "baked position");
}

TEST(SkinnedMeshRenderer, SerializedFormRoundTripsAndTruncatedDataFailsCleanly)
{
    SkinnedRig rig;
    // These values differ from what the rig's constructor sets, such as quality 2 instead of 4, so
    // they can only reach the other renderer through the bytes.
    rig.renderer->SetQuality(2);
    rig.renderer->SetUpdateWhenOffscreen(true);
    rig.renderer->SetLocalBounds(AABB(Vector3f(1, 2, 3), Vector3f(4, 5, 6)));
    rig.renderer->SetRootBone(PPtr<Transform>(rig.BoneTransform(0).GetInstanceID()));
    dynamic_array<uint8_t> bytes = WriteObjectBytes(*rig.renderer);

    // The second rig has a mesh and bones of its own. Finding the first rig's IDs in it shows that
    // the references were read, and the first rig must stay alive for them to resolve.
    SkinnedRig other;
    ASSERT_TRUE(ReadObjectBytes(*other.renderer, bytes));
    EXPECT_EQ(2, other.renderer->GetQuality());
    EXPECT_TRUE(other.renderer->GetUpdateWhenOffscreen());
    EXPECT_FALSE(other.renderer->IsLocalBoundsDirty());
    EXPECT_EQ(rig.renderer->GetRootBone().GetInstanceID(), other.renderer->GetRootBone().GetInstanceID());
    ASSERT_EQ(2u, other.renderer->GetBones().size());
    EXPECT_EQ(rig.renderer->GetBones()[1].GetInstanceID(), other.renderer->GetBones()[1].GetInstanceID());
    EXPECT_EQ(rig.renderer->GetMesh(), other.renderer->GetMesh());

    // Nothing at all, a cut in the middle, and a single missing byte; the last catches a reader
    // that checks the length too loosely.
    for (size_t size : {size_t(0), bytes.size() / 2, bytes.size() - 1})
    {
        dynamic_array<uint8_t> truncated;
        truncated.assign(bytes.data(), bytes.data() + size);
        // A new target for each size, so a partly read object does not carry over into the next
        // attempt.
        SkinnedRig target;
        EXPECT_FALSE(ReadObjectBytes(*target.renderer, truncated)) << size;
    }
}
