// A camera's depth-normals texture on the OpenGL ES 2.0 device: drawn before the scene with the
// built-in "Hidden/Camera-DepthNormalTexture" shader matched by render type, published as a global
// texture, read back, and handed back to the pool when the render ends.
#include <string>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Camera/RenderScene.h"
#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Filters/Mesh/MeshFilter.h"
#include "Runtime/Filters/Mesh/MeshRenderer.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Graphics/TempRenderTexturePool.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Shaders/FastPropertyName.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/ScriptMapper.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Rendering/RenderingTestSupport.h"

namespace
{
// A shader whose one subshader carries the render type and writes a constant colour.
std::string ConstantShaderSource(const char* name, const char* renderType, const char* colour)
{
    // One program text holds both stages, told apart by the VERTEX and FRAGMENT defines. The
    // colour is pasted between the brackets of vec4, so it has to be four GLSL numbers with
    // commas. With culling off, the winding of the mesh drawn with it does not matter.
    return std::string("Shader \"") + name + "\" { SubShader { Tags { \"RenderType\" = \"" + renderType +
           "\" } Pass { Cull Off\n"
           "Program \"vp\" { SubProgram \"gles \" { \"!!GLES\n"
           "#ifdef VERTEX\n"
           "uniform highp mat4 glstate_matrix_mvp; attribute highp vec4 _glesVertex;\n"
           "void main() { gl_Position = glstate_matrix_mvp * _glesVertex; }\n"
           "#endif\n"
           "#ifdef FRAGMENT\n"
           "void main() { gl_FragColor = vec4(" + colour + "); }\n"
           "#endif\n\" } } } } }";
}

RenderTexture* GlobalTexture(const char* name)
{
    // The lookup does not add an entry, so a name that was never published gives null. The cast is
    // unchecked: use this just for names that hold a render texture.
    TexEnv* texEnv = GlobalPropertySheet()->FindTexEnvOnly(FastPropertyName(name));
    return texEnv != nullptr ? static_cast<RenderTexture*>(texEnv->GetTexture()) : nullptr;
}

using CameraDepthTextureTest = GLES2CameraTest;

TEST_F(CameraDepthTextureTest, TheDepthNormalsTextureIsDrawnWithTheBuiltinShaderByRenderType)
{
    // This one writes plain green while the quad's own shader writes red, so a single pixel tells
    // which of them drew it.
    Shader* depthNormals = assets->NewShader(ConstantShaderSource("Hidden/Camera-DepthNormalTexture", "Opaque", "0.0, 1.0, 0.0, 1.0"));
    ASSERT_TRUE(depthNormals->HasUsableCode());
    // The camera finds the shader by its name through the mapper, so making the asset is not
    // enough.
    assets->Mapper().AddShader(PPtr<Shader>(depthNormals), "Hidden/Camera-DepthNormalTexture");

    // A red opaque quad three units in front of the camera, over the middle of the view.
    Tarnu::Material* material = assets->NewMaterial(assets->NewShader(ConstantShaderSource("Test/Red", "Opaque", "1.0, 0.0, 0.0, 1.0")));
    Mesh* quad = static_cast<Mesh*>(assets->Track(ProduceObjectHelper<Mesh>(kMemGeometry, CreationModeDefault)));
    // PPtr refers to objects by instance ID, so the mesh needs one before it is given to the
    // filter.
    RegisterObjectWithNewInstanceID(quad);
    const Vector3f positions[] = {Vector3f(-0.5f, -0.5f, 0), Vector3f(0.5f, -0.5f, 0), Vector3f(0.5f, 0.5f, 0), Vector3f(-0.5f, 0.5f, 0)};
    const uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    quad->SetVertices(positions, 4);
    quad->SetIndices(0, triangles, 6, 0, 0);
    // The null pointer ends the variable list of component names.
    Tarnu::GameObject* object = CreateGameObject("quad", "Transform", "MeshFilter", "MeshRenderer", nullptr);
    Tarnu::GetTransformOf(*object)->SetLocalPosition(Vector3f(0, 0, 3));
    static_cast<MeshFilter*>(object->FindComponentExact(ClassID_MeshFilter))->SetSharedMesh(PPtr<Mesh>(quad));
    MeshRenderer* renderer = static_cast<MeshRenderer*>(object->FindComponentExact(ClassID_MeshRenderer));
    renderer->SetMaterialCount(1);
    renderer->StoreMaterialAt(PPtr<Tarnu::Material>(material), 0);

    camera->SetDepthTextureMode(Camera::kDepthNormalsTexture);
    // The new renderer has to reach the scene before the cull, or no node would be visible.
    PrepareSceneForCulling();
    camera->Cull();
    ASSERT_EQ(1u, camera->GetVisibleNodes().size()) << "the quad is seen";
    // Called on its own, after the cull whose result it draws. A whole render would hand the
    // texture back before it could be read.
    camera->UpdateDepthTextures();
    RenderTexture* texture = GlobalTexture("_CameraDepthNormalsTexture");
    ASSERT_NE(nullptr, texture);
    // Pixel reads from the active target, so the texture is made active first and let go again
    // before the camera renders.
    ASSERT_TRUE(ActivateRenderTexture(texture, 0, 0));
    const HeadlessGLES2Context::RGBA8 centre = Pixel(texture->GetWidth() / 2, texture->GetHeight() / 2);
    EXPECT_EQ(0, centre.r) << "the quad is drawn with the replacement shader, not its own";
    EXPECT_EQ(255, centre.g);
    // This pixel lies outside the quad and shows the clear colour. Half of 255 is 127.5, so the
    // tolerance of 1 admits either rounding.
    const HeadlessGLES2Context::RGBA8 corner = Pixel(1, 1);
    EXPECT_NEAR(127, corner.r, 1) << "the clear colour of the depth-normals texture";
    EXPECT_NEAR(127, corner.g, 1);
    EXPECT_EQ(255, corner.b);
    ActivateRenderTexture(nullptr, 0, 0);

    // A whole render draws it again and hands it back at the end.
    camera->Render(Camera::kRenderFlagExplicit | Camera::kRenderFlagSetTarget);
    // Neither the texture from the direct call above nor the one from this render may stay handed
    // out.
    EXPECT_EQ(0u, GetTempRenderTexturePool()->HandedOutCount());
    DestroyGameObjectHierarchy(*object);
}

TEST_F(CameraDepthTextureTest, WithoutTheBuiltinShaderNoTextureIsDrawn)
{
    camera->SetDepthTextureMode(Camera::kDepthNormalsTexture);
    camera->Cull();
    camera->UpdateDepthTextures();
    // No shader was registered in this test, so the update must leave without holding a texture
    // from the pool.
    EXPECT_EQ(0u, GetTempRenderTexturePool()->HandedOutCount());
}
}
