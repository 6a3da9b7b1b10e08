/*
 * Makes the clip texture and the GUI materials on demand and loads the matrices that GUI shaders
 * use. Materials and texture are held by instance id and looked up on each request, so one that
 * has been destroyed is made again. Clipping joins three parts: the texture with its transparent
 * border, the matrix built from the clip rectangle, and an identity view, which keeps eye-space
 * positions equal to GUI positions.
 */
#include "Runtime/IMGUI/GUIDrawingResources.h"

#include <limits>

#include "External/vorsel/Library/PropertySheet.h"
#include "External/vorsel/Library/TexEnv.h"
#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Camera/ScreenMatrices.h"
#include "Runtime/GfxDevice/BuiltinShaderParams.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/BuiltinTextures.h"
#include "Runtime/Graphics/Texture2D.h"
#include "Runtime/Graphics/TextureFormat.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Shaders/Material.h"
#include "Runtime/Shaders/Shader.h"

namespace
{
const int kClipTextureSize = 16;

// Instance ids, so that objects deleted with every other at engine clean-up are made again.
int gClipTexture = 0;
Rectf gClipRect(0.0f, 0.0f, 1.0f, 1.0f);

// The cast is unchecked: an id must only be resolved as the type it was stored for.
template<class T> T* Resolve(int instanceID)
{
    return instanceID != 0 ? static_cast<T*>(FindObjectWithInstanceID(instanceID)) : nullptr;
}

// The caller owns the id slot, one per shader. Without resources or shader the slot stays as it
// was, and the next call tries again.
Tarnu::Material* MaterialForBuiltinShader(int& materialID, const char* shaderName)
{
    if (Tarnu::Material* material = Resolve<Tarnu::Material>(materialID))
        return material;
    DefaultResources* resources = GetDefaultResources();
    Shader* shader = resources != nullptr ? static_cast<Shader*>(resources->Find(ClassID_Shader, shaderName)) : nullptr;
    if (shader == nullptr)
        return nullptr;
    Tarnu::Material* material = Tarnu::Material::NewForShader(shader, kHideAndDontSaveFlags);
    materialID = material != nullptr ? material->GetInstanceID() : 0;
    // The GUI shaders sample the clip texture, so it is made along with the material if it does
    // not exist yet.
    InitializeGUIClipTexture();
    return material;
}
} // namespace

void GUIClipTexturePixel(Texture2D&, unsigned char* pixel, int x, int y, int width, int height)
{
    // At 16 x 16, rows and columns 0 and 15 are transparent and the 14 x 14 texels between are
    // opaque.
    const bool border = x == 0 || y == 0 || x == width - 1 || y == height - 1;
    *pixel = border ? 0 : 255;
}

void InitializeGUIClipTexture()
{
    if (GetGUIClipTexture() != nullptr)
        return;
    // CreateFilledTexture: a built-in texture filled by a pixel function.
    Texture2D* texture = CreateBuiltinTexture2D(kClipTextureSize, kClipTextureSize, kTexFormatAlpha8, GUIClipTexturePixel, false);
    gClipTexture = texture->GetInstanceID();
    texture->GetSettings().m_FilterMode = 0;
    texture->GetSettings().m_WrapMode = 1;
    texture->ApplySamplerSettings();
    if (Vorsel::PropertySheet* globals = GlobalPropertySheet())
    {
        Vorsel::TexEnvEntry& entry = globals->SetTextureValue(FastPropertyName("_GUIClipTexture"), texture);
        if (entry.texEnv != nullptr)
        {
            // Eye-linear generation takes the coordinates from the vertex position, so GUI meshes
            // need no second set of coordinates for clipping.
            entry.texEnv->SetTexGen(kTexGenEyeLinear);
            entry.texEnv->SetMatrixProperty(FastPropertyName("_GUIClipTextureMatrix"));
        }
    }
}

Texture2D* GetGUIClipTexture() { return Resolve<Texture2D>(gClipTexture); }

Matrix4x4f MakeGUIClipTextureMatrix(const Rectf& r)
{
    const float infinity = std::numeric_limits<float>::infinity();
    // Maps the rectangle onto 1/16..15/16, the opaque texels. For x = 100 and width = 200, sx =
    // 0.004375 and the offset is -0.375, so 100 gives 0.0625 and 300 gives 0.9375.
    const float sx = r.width > 0.0f ? 0.875f / r.width : infinity;
    const float sy = r.height > 0.0f ? 0.875f / r.height : infinity;
    Matrix4x4f m;
    m.MakeZero();
    m.Get(0, 0) = sx;
    m.Get(0, 3) = 0.0625f - sx * r.x;
    m.Get(1, 1) = sy;
    m.Get(1, 3) = 0.0625f - sy * r.y;
    m.Get(2, 3) = 1.0f;
    // A constant w of 1 leaves x and y unchanged by a projective divide.
    m.Get(3, 3) = 1.0f;
    return m;
}

void SetGUIClipRect(const Rectf& rect)
{
    // Kept even without a device, so GetGUIClipRect still answers.
    gClipRect = rect;
    if (HasCurrentGfxDevice())
        CurrentGfxDevice().GetBuiltinParamValues().SetMatrixParam(kShaderMatGUIClip, MakeGUIClipTextureMatrix(rect));
}

const Rectf& GetGUIClipRect() { return gClipRect; }

Tarnu::Material* GetGUIBlendMaterial()
{
    static int material = 0;
    return MaterialForBuiltinShader(material, "Internal-GUITextureClip.shader");
}

Tarnu::Material* GetGUIBlitMaterial()
{
    static int material = 0;
    return MaterialForBuiltinShader(material, "Internal-GUITextureBlit.shader");
}

Tarnu::Material* GetGUIClipTextMaterial()
{
    static int material = 0;
    return MaterialForBuiltinShader(material, "Internal-GUITextureClipText.shader");
}

void LoadGUIProjection(float left, float right, float bottom, float top, const Matrix4x4f& m)
{
    GfxDevice& device = CurrentGfxDevice();
    // The height is top - bottom, negative when y grows downwards: top 0 and bottom 600 give y =
    // 600 and height = -600. Points go through m first, then the projection.
    Matrix4x4f projection = MakeOrthoForRect(Rectf(left, bottom, right - left, top - bottom)) * m;
    ApplyHalfTexelOffset(false, projection);
    device.LoadProjectionMatrix(projection);
    // m belongs in the projection, not here: a view other than identity would shift the eye-space
    // positions the clip texture coordinates come from.
    device.LoadViewMatrix(Matrix4x4f().MakeIdentity());
}
