#pragma once
// The values shaders read by fixed names (camera and object matrices, lights, fog, time, shadow
// parameters, built-in textures), each with an index within its kind. The device keeps their
// current values (BuiltinShaderParamValues); property names and GPU program parameters are tied to
// them through the name lookups below.

#include <cstdint>

#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/GfxDevice/BuiltinShaderParamTags.h"
#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Vector4.h"

// Indexes the device and the renderer write by name; the name tables give the rest.
enum BuiltinVectorParam
{
    kShaderVecLightColor0 = 0,
    kShaderVecLightPosition0 = 8,
    kShaderVecLightSpotDirection0 = 16,
    kShaderVecLightAtten0 = 24,
    kShaderVecLightModelAmbient = 32,
    kShaderVecFogStart = 73,
    kShaderVecFogEnd = 74,
    kShaderVecFogDensity = 75,
    kShaderVecFogColor = 76,
    kShaderVecFFColor = 101,
    kShaderVecFFTextureEnvColor0 = 102,
    kShaderVecFFMatEmission = 110,
    kShaderVecFFMatAmbient = 111,
    kShaderVecFFMatDiffuse = 112,
    kShaderVecFFMatSpecular = 113,
    kShaderVecFFMatShininess = 114,
    kShaderVecFFAlphaTestRef = 115,
    kShaderVecFFFogColor = 116,
    kShaderVecFFFogParams = 117
};

enum BuiltinMatrixParam
{
    kShaderMatView = 0,
    kShaderMatProj = 1,
    kShaderMatViewProj = 2,
    kShaderMatWorldToCamera = 3,
    kShaderMatCameraToWorld = 4,
    kShaderMatWorldToShadow = 5,
    kShaderMatLightmap = 9,
    kShaderMatProjector = 10,
    kShaderMatProjectorDistance = 11,
    kShaderMatProjectorClip = 12,
    kShaderMatGUIClip = 13,
    kShaderMatLight = 14
};

// Per-object matrices: GPU program parameters filled per draw, with no property id.
enum BuiltinObjectMatrixParam
{
    kShaderObjMatMVP = 0,
    kShaderObjMatMV = 1,
    kShaderObjMatObjectToWorld = 2,
    kShaderObjMatWorldToObject = 3,
    kShaderObjMatTransposeMV = 4,
    kShaderObjMatInvTransposeMV = 5,
    kShaderObjMatTexture0 = 6,
    kShaderObjMatNormalMatrix = 14
};

// The current values, first field of the device. All vectors and matrices start zero except the
// x components of the first four light positions (1, 0, 0, 0); the texture environments start
// empty and the instance vector (0, 0, 0, inverse scale) zero.
class BuiltinShaderParamValues
{
public:
    BuiltinShaderParamValues();

    const Vector4f& GetVectorParam(int index) const { return m_Vectors[index]; }
    Vector4f& GetWritableVectorParam(int index) { return m_Vectors[index]; }
    void SetVectorParam(int index, const Vector4f& value) { m_Vectors[index] = value; }

    const Matrix4x4f& GetMatrixParam(int index) const { return m_Matrices[index]; }
    Matrix4x4f& GetWritableMatrixParam(int index) { return m_Matrices[index]; }
    void SetMatrixParam(int index, const Matrix4x4f& value) { m_Matrices[index] = value; }

    // The built-in texture environments; the built-in textures are bound to them.
    TexEnv& GetTexEnvParam(int index) { return m_TexEnvs[index]; }
    const TexEnv& GetTexEnvParam(int index) const { return m_TexEnvs[index]; }

    const Vector4f& GetInstanceVectorParam() const { return m_InstanceVector; }
    void SetInstanceVectorParam(const Vector4f& value) { m_InstanceVector = value; }

private:
    Vector4f m_Vectors[kBuiltinVectorCount];
    Matrix4x4f m_Matrices[kBuiltinMatrixCount];
    TexEnv m_TexEnvs[kBuiltinTexEnvCount];
    Vector4f m_InstanceVector;
};

// Where one GPU program reads the per-object values: a location (-1 unused) and a size per
// per-object matrix and for the instance vector.
struct BuiltinShaderParamIndices
{
    struct MatrixParamData
    {
        int32_t gpuIndex = -1;
        uint16_t rows = 0;
        uint16_t cols = 0;
    };

    MatrixParamData mat[kBuiltinObjectMatrixCount];
    int32_t vecIndex = -1;
    uint16_t vecSize = 0;

    // When name is a per-object matrix, stores its location and size and returns true; otherwise
    // false and the record is unchanged.
    bool TrySetMatrix(const char* name, int location, int rows, int columns);
    // The same for the instance vector "tarnu_Scale".
    bool TrySetInstanceVector(const char* name, int location, int dimension);
};

// The sorted lookup arrays behind the Lookup functions, aliases included. Built once, before the
// first property name is interned (a lookup builds them when nobody has), freed at shutdown.
namespace BuiltinShaderParamNames
{
void Build();
void Destroy();
}

// True with the index when name is in that kind's array (aliases included); case matters and ""
// is never a built-in name.
bool LookupBuiltinObjectMatrixParam(const char* name, int& index);
bool LookupBuiltinInstanceVectorParam(const char* name, int& index);
bool LookupBuiltinVectorParam(const char* name, int& index);
bool LookupBuiltinMatrixParam(const char* name, int& index);
bool LookupBuiltinTextureParam(const char* name, int& index);

// The name at an index of the constant tables (never an alias).
const char* BuiltinObjectMatrixName(int index);
const char* BuiltinMatrixName(int index);
const char* BuiltinVectorName(int index);
const char* BuiltinTextureName(int index);
