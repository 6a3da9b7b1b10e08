#pragma once
// One entry of the scene registry: the renderer culling sees and what it needs of it without
// touching the renderer. Its world bounds and visibility byte live in parallel arrays of the
// RenderScene, addressed by the same SceneHandle.

#include <cstdint>

class BaseRenderer;

// Index into the scene registry's node arrays; -1 when not registered.
typedef int32_t SceneHandle;
constexpr SceneHandle kInvalidSceneHandle = -1;

struct SceneNode
{
    BaseRenderer* renderer = nullptr; // null for an empty occlusion slot
    int32_t layer = 0;
    int32_t occlusionIndex = -1;      // object of the occlusion data, -1 none
    int32_t lodGroupIndex = 0;        // 0 without a LOD group
    int32_t lodMask = 0;              // 0: not level-of-detail controlled
    uint8_t noOnWillRenderObject = 0; // set: never a receiver of "OnWillRenderObject"
    uint8_t wantsOnWillRenderObject = 0;
    uint8_t boundsDirty = 0;          // in the dirty list
    uint8_t removalPending = 0;       // a deferred removal is queued
};

// Bits of a node's visibility byte.
enum SceneVisibilityBits : uint8_t
{
    kVisibleThisFrame = 1,
    kVisiblePreviousFrame = 2,
    kBecameVisibleNotified = 4,
};
