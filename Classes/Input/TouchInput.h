#pragma once
// The engine's 16 touch slots, filled from the platform's touch events between frames and closed
// once a frame, so that scripts see one consistent set of touches per frame; the mouse emulated
// from the touches (buttons 0-2, position, GUI mouse events). Main thread only.

#include <cstdint>
#include <vector>

#include "Runtime/Math/Vector2.h"

enum TouchPhase
{
    kTouchBegan = 0,
    kTouchMoved = 1,
    kTouchStationary = 2,
    kTouchEnded = 3,
    kTouchCanceled = 4
};

// One touch of a platform event. `identity` names the finger (never 0); locations are in view
// points with the origin at the top left.
struct PlatformTouch
{
    uintptr_t identity;
    int phase;
    Vector2f location;
    Vector2f previousLocation;
    int tapCount;
    double timestamp;
};

// The 32-byte record scripts receive.
struct ScriptTouch
{
    int32_t id;
    Vector2f position;
    Vector2f deltaPosition;
    float deltaTime;
    int32_t tapCount;
    int32_t phase;
};
static_assert(sizeof(ScriptTouch) == 32, "the scripts' touch record is eight words");

struct TouchSlot
{
    ScriptTouch record;
    uintptr_t touch; // 0: free
    unsigned frame;
    float timestamp;
    int endPhase;
};

constexpr int kTouchSlotCount = 16;

// The changed touches of one event and the identities of all touches down after it, in a view of
// viewSize points.
void ProcessTouchEvents(const std::vector<PlatformTouch>& changed, const std::vector<uintptr_t>& all, const Vector2f& viewSize);
void UpdateTouchesEndOfFrame();
int GetTouchCount();
bool GetTouch(int index, ScriptTouch& touch);
int GetActiveTouchCount();
void ResetTouches();
// ResetTouches, at engine shutdown.
void ResetInput();
// View points to screen pixels (origin bottom left) with the screen manager's size.
Vector2f TouchToScreen(const Vector2f& point, const Vector2f& viewSize);
void UpdateMouseFromTouches();
const TouchSlot& GetTouchSlot(int index);
// 1 after a reset, one more at each frame's end.
unsigned GetTouchFrameCounter();
