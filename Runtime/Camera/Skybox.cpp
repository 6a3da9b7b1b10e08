/*
 * Draws the sky cube with a material's shader and serializes the component that refers to such a
 * material. DrawSkybox first finds the active subshader and its pass count, then loads world and
 * projection matrices, and last applies each pass just before the geometry drawn with it. The view
 * matrix is not loaded here, so the one already on the device applies. The component's four
 * serialization overrides all end in one Transfer template.
 */
#include "Runtime/Camera/Skybox.h"

#include <cstring>

#include "External/vorsel/Library/IntShader.h"
#include "External/vorsel/Library/SubShader.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VBO.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"

namespace
{
// The member order has to match the channel mask in DrawFace: three position floats, then two
// texture coordinates, with nothing in between.
struct SkyboxVertex
{
    float x, y, z, u, v;
};

// Four vertices per face: +z, -z, +x, -x, +y, -y.
const float kFacePositions[6][4][3] = {
    {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}},
    {{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}},
    {{1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {1, -1, 1}},
    {{-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1}},
    {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}},
    {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}},
};
// Indexed by the same corner number as kFacePositions, so reordering a face's corners turns its
// image. Corner 0 of the +z face, (-1, 1, 1), gets (0, 1).
const float kCornerUVs[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};

// The camera's projection (the identity for an orthographic camera) with the far plane at infinity.
Matrix4x4f InfiniteProjection(Camera& camera, float zNear)
{
    Matrix4x4f projection;
    if (!camera.GetOrthographic())
        camera.GetProjectionMatrixWithNear(zNear, projection);
    // With a perspective projection, depth at distance d is (0.999999 d - 1.999999 zNear) / d: -1
    // at d = zNear, and rising towards 0.999999 as d grows. It stays below 1, so the distant faces
    // are not cut off by the far plane.
    projection.Get(2, 2) = -0.999999f;
    projection.Get(3, 2) = -1.0f;
    projection.Get(2, 3) = zNear * -1.999999f;
    return projection;
}

void DrawFace(GfxDevice& device, int face, const VertexChannelBindings& channels)
{
    DynamicVBO& buffer = device.SharedDynamicVBO();
    void* vertices = nullptr;
    const uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelTexCoord0);
    // Without a chunk there is nowhere to write, so this face is left out and the other passes
    // still run.
    if (!buffer.GetChunk(mask, 4, 0, DynamicVBO::kDrawQuads, &vertices, nullptr))
        return;
    SkyboxVertex* out = static_cast<SkyboxVertex*>(vertices);
    for (int corner = 0; corner < 4; ++corner)
    {
        const float* p = kFacePositions[face][corner];
        out[corner] = SkyboxVertex{p[0], p[1], p[2], kCornerUVs[corner][0], kCornerUVs[corner][1]};
    }
    // The four vertices are handed back before the draw call that reads them.
    buffer.ReleaseChunk(4, 0);
    buffer.DrawChunk(channels);
}

void DrawCube(GfxDevice& device)
{
    device.ImmBegin(kPrimitiveQuads);
    for (const auto& face : kFacePositions)
    {
        for (const float* p : face)
        {
            // In immediate mode a vertex takes the texture coordinates current at that moment, so
            // they have to be set first.
            device.ImmTexCoordAllUnits(p[0], p[1], p[2]);
            device.ImmVertex(p[0], p[1], p[2]);
        }
    }
    device.ImmEnd();
}
}

void DrawSkybox(Tarnu::Material* material, Camera& camera)
{
    if (material == nullptr)
        return;
    Shader* shader = material->ShaderOrFallback();
    Vorsel::IntShader* runtimeShader = shader != nullptr ? shader->GetIntShader() : nullptr;
    Vorsel::SubShader* subShader = runtimeShader != nullptr ? runtimeShader->GetActiveSubShader() : nullptr;
    // A null at any step of this chain ends as a count of 0, and the function returns before it
    // touches the device. Past that check shader is known to be non-null.
    const int passCount = subShader != nullptr ? subShader->GetTotalPassCount() : 0;
    if (passCount == 0)
        return;
    const int subShaderIndex = shader->ActiveSubShaderIndex();
    GfxDevice& device = CurrentGfxDevice();
    // Constructed before the two matrix loads below, so that it sees the caller's matrices.
    SavedDeviceMatrices saved;

    // A far distance of 1000 puts the faces 10000 units from the centre, beyond the camera's own
    // far plane; hence the replaced projection.
    const float scale = camera.GetFar() * 10.0f;
    const float zNear = camera.GetNear() * 0.01f;
    Tarnu::GameObject* gameObject = camera.GetGameObject();
    Tarnu::Transform* transform = gameObject != nullptr ? GetTransformOf(*gameObject) : nullptr;
    Matrix4x4f world;
    world.MakeScale(Vector3f(scale, scale, scale));
    world.SetPosition(transform != nullptr ? transform->GetWorldPosition() : Vector3f(0, 0, 0));
    device.LoadWorldMatrix(world);
    device.LoadProjectionMatrix(InfiniteProjection(camera, zNear));

    for (int pass = 0; pass < passCount; ++pass)
    {
        if (passCount == 6)
        {
            // The pass number doubles as the face number: pass 0 draws +z and pass 5 draws -y. A
            // pass that yields no channel bindings leaves its face undrawn.
            if (const VertexChannelBindings* channels = material->ApplyPassWithShader(pass, shader, subShaderIndex))
                DrawFace(device, pass, *channels);
            continue;
        }
        material->ApplyPassWithShader(pass, shader, subShaderIndex);
        DrawCube(device);
    }
}

template<class TransferFunction>
void Skybox::Transfer(TransferFunction& transfer)
{
    // Reading and writing run through this same body, so base data and field keep one order in
    // both directions.
    Behaviour::Transfer(transfer);
    transfer.Transfer(m_CustomSkybox, "m_CustomSkybox");
}

// The template's body is visible only in this source file, so a further transfer type needs its
// own line here.
template void Skybox::Transfer(WriteStreamTransfer&);
template void Skybox::Transfer(ReadStreamTransfer&);
template void Skybox::Transfer(ReferenceRemapTransfer&);
template void Skybox::Transfer(TypeTreeBuildTransfer&);

void Skybox::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Skybox::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Skybox::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Skybox::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Skybox"); }

Tarnu::Material* Skybox::GetMaterial() const
{
    return m_CustomSkybox.Resolve();
}

void Skybox::SetMaterial(Tarnu::Material* material)
{
    m_CustomSkybox = PPtr<Tarnu::Material>(material);
}
