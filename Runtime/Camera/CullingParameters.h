#pragma once
// The input of one cull, built on the stack: where the camera is for level of detail and layer
// distances, its planes (a point is inside a plane when normal . p + distance >= 0), the layers it
// sees, and the working data set only while the cull runs.

#include <cstdint>

#include "Runtime/Math/Matrix4x4.h"
#include "Runtime/Math/Plane.h"
#include "Runtime/Math/Vector3.h"

enum LayerCullMode
{
    kLayerCullNone = 0,
    kLayerCullPlanar = 1,
    kLayerCullSpherical = 2
};

struct CullingParameters
{
    enum { kMaxPlanes = 10, kLayerCount = 32 };

    Vector3f lodPosition;
    float lodFieldOfView = 60.0f;
    float lodOrthoSize = 5.0f;
    float lodViewportHeight = 0.0f;
    Plane planes[kMaxPlanes];
    int planeCount = 0;
    uint32_t cullingMask = 0;
    // Per layer: a far-plane distance term (planar) or a sphere radius (spherical).
    float layerCullDistances[kLayerCount] = {};
    int layerCullMode = kLayerCullNone;
    bool lodOrthographic = false;
    bool useOcclusion = false;
    // One byte per LOD group: the levels active for this camera; set only during the cull.
    const uint8_t* lodMasks = nullptr;
    // The occlusion query's working memory; set only during the cull.
    void* occlusionBuffer = nullptr;
    Matrix4x4f worldToClip;
    Vector3f layerCullOrigin;
};
