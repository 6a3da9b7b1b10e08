#pragma once
// Where lights keep their halo and their lens flare: the halo manager and the flare manager
// install themselves here while they exist. With none installed a light has no halo or flare.

#include <cstdint>

#include "Runtime/Math/Color.h"
#include "Runtime/Math/Vector3.h"

class HaloRegistry
{
public:
    virtual ~HaloRegistry() = default;
    // A new halo's handle; 0 when none can be made.
    virtual int AddHalo() = 0;
    virtual void UpdateHalo(int handle, const Vector3f& position, const ColorRGBA32& color, float size, uint32_t layerMask) = 0;
    virtual void DeleteHalo(int handle) = 0;
};

class FlareRegistry
{
public:
    virtual ~FlareRegistry() = default;
    // A new slot, -1 when none can be made.
    virtual int AddFlare() = 0;
    // flare: instance id of the flare asset; position: a direction for directional lights.
    virtual void UpdateFlare(int handle, int flare, const Vector3f& position, bool directional, float brightness,
                             const ColorRGBAf& color, uint32_t layerMask, uint32_t ignoreLayers) = 0;
    virtual void DeleteFlare(int handle) = 0;
};

HaloRegistry* GetHaloRegistry();
void SetHaloRegistry(HaloRegistry* registry);
FlareRegistry* GetFlareRegistry();
void SetFlareRegistry(FlareRegistry* registry);
