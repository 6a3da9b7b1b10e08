#pragma once
// The physics kit's value types and the three interfaces its host implements: the allocator, the
// output stream for errors, assertions and prints, and the byte stream through which meshes are
// cooked and read back. The kit is a thin layer over a rigid-body library; nothing of that library
// shows in these headers.

#include <cstddef>
#include <cstdint>

#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/Math/Vector3.h"

class NxActor;
class NxShape;

// A rigid pose: rotation M, then translation t.
struct NxMat34
{
    Matrix3x3f M;
    Vector3f t = Vector3f::zero;

    NxMat34() = default;
    NxMat34(const Matrix3x3f& rotation, const Vector3f& translation) : M(rotation), t(translation) {}
    NxMat34(const Vector3f& translation, const Quaternionf& rotation) : t(translation) { QuaternionToMatrix3x3(rotation, M); }

    Quaternionf GetRotation() const { Quaternionf q; Matrix3x3ToQuaternion(M, q); return q; }
};

// A ray with a unit direction.
struct NxRay
{
    Vector3f orig;
    Vector3f dir;
};

struct NxBounds3
{
    Vector3f min;
    Vector3f max;
};

// An oriented box: centre, half extents, rotation.
struct NxBox
{
    Vector3f center;
    Vector3f extents;
    Matrix3x3f rot;
};

struct NxRaycastHit
{
    NxShape* shape = nullptr;
    Vector3f worldImpact = Vector3f::zero;
    Vector3f worldNormal = Vector3f::zero;
    uint32_t faceID = 0;
    float distance = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

// Which shapes a query sees.
enum NxShapesType
{
    NX_STATIC_SHAPES = 1,
    NX_DYNAMIC_SHAPES = 2,
    NX_ALL_SHAPES = 3,
};

// Shape flags (the kit's numbering).
enum NxShapeFlag
{
    NX_TRIGGER_ON_ENTER = 1,
    NX_TRIGGER_ON_LEAVE = 2,
    NX_TRIGGER_ON_STAY = 4,
    NX_TRIGGER_ENABLE = 7,
    NX_SF_VISUALIZATION = 8,
    NX_SF_DISABLE_COLLISION = 16,
    NX_SF_FEATURE_INDICES = 32,
    NX_SF_DISABLE_RAYCASTING = 64,
    NX_SF_POINT_CONTACT_FORCE = 128,
    NX_SF_DISABLE_RESPONSE = 0x1000,
    NX_SF_DYNAMIC_DYNAMIC_CCD = 0x2000,
    NX_SF_DISABLE_SCENE_QUERIES = 0x4000,
    NX_SF_CLOTH_TWOWAY = 0x20000,
    NX_SF_SOFTBODY_TWOWAY = 0x100000,
};

// Body flags.
enum NxBodyFlag
{
    NX_BF_DISABLE_GRAVITY = 1,
    NX_BF_FROZEN_POS_X = 2,
    NX_BF_FROZEN_POS_Y = 4,
    NX_BF_FROZEN_POS_Z = 8,
    NX_BF_FROZEN_ROT_X = 16,
    NX_BF_FROZEN_ROT_Y = 32,
    NX_BF_FROZEN_ROT_Z = 64,
    NX_BF_KINEMATIC = 128,
};

// Memory of the kit: every block it uses comes from here.
class NxUserAllocator
{
public:
    virtual void* mallocDEBUG(size_t size, const char* fileName, int line) = 0;
    virtual void* mallocDEBUG(size_t size, const char* fileName, int line, const char* className, int type) = 0;
    virtual void* malloc(size_t size) = 0;
    virtual void* malloc(size_t size, int type) = 0;
    virtual void* realloc(void* memory, size_t size) = 0;
    virtual void free(void* memory) = 0;
    virtual void check() = 0;
    virtual ~NxUserAllocator() = default;
};

// What an assertion handler tells the kit to do.
enum NxAssertResponse
{
    NX_AR_CONTINUE = 0,
    NX_AR_IGNORE = 1,
    NX_AR_BREAKPOINT = 2,
};

// Error codes the kit reports.
enum NxErrorCode
{
    NXE_NO_ERROR = 0,
    NXE_INVALID_PARAMETER = 1,
    NXE_INVALID_OPERATION = 2,
    NXE_OUT_OF_MEMORY = 3,
    NXE_INTERNAL_ERROR = 4,
    NXE_ASSERTION = 107,
    NXE_DB_INFO = 205,
    NXE_DB_WARNING = 206,
    NXE_DB_PRINT = 208,
};

class NxUserOutputStream
{
public:
    virtual void reportError(int code, const char* message, const char* file, int line) = 0;
    virtual int reportAssertViolation(const char* message, const char* file, int line) = 0;
    virtual void print(const char* message) = 0;
    virtual ~NxUserOutputStream() = default;
};

// A byte stream in native byte order, without tags.
class NxStream
{
public:
    virtual ~NxStream() = default;
    virtual uint8_t readByte() const = 0;
    virtual uint16_t readWord() const = 0;
    virtual uint32_t readDword() const = 0;
    virtual float readFloat() const = 0;
    virtual double readDouble() const = 0;
    virtual void readBuffer(void* buffer, uint32_t size) const = 0;
    virtual NxStream& storeByte(uint8_t value) = 0;
    virtual NxStream& storeWord(uint16_t value) = 0;
    virtual NxStream& storeDword(uint32_t value) = 0;
    virtual NxStream& storeFloat(float value) = 0;
    virtual NxStream& storeDouble(double value) = 0;
    virtual NxStream& storeBuffer(const void* buffer, uint32_t size) = 0;
};
