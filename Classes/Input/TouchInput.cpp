/*
 * Folds the platform's touch events into fixed slots as they arrive, then turns each closed frame
 * into script-visible touches and an emulated mouse. ProcessTouchEvents may run several times in a
 * frame and stamps the slots it updates with the frame counter. UpdateTouchesEndOfFrame then
 * completes the untouched slots, raises the counter and drives the mouse. Readers such as GetTouch
 * pick the slots stamped with the previous counter value, so they belong after that call. Slots,
 * counter and mouse state are shared by all these functions without a lock.
 */
#include "Classes/Input/TouchInput.h"

#include "Classes/Input/MotionSensors.h"

#include <algorithm>
#include <cfloat>

#include "Runtime/GfxDevice/ScreenManager.h"
#include "Runtime/IMGUI/Event.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Utilities/Log.h"

namespace
{
TouchSlot gSlots[kTouchSlotCount];
// Starts above the zeroed slots' frame of 0, so a slot's first update takes the "new frame" branch
// of UpdateSlot.
unsigned gTouchFrame = 1;

struct MouseEmulation
{
    int previousActiveCount = 0;
    Vector2f lastPosition;
    bool pressed[2] = {false, false};
} gMouse;

bool IsFinished(int phase)
{
    return phase == kTouchEnded || phase == kTouchCanceled;
}

// Keeps a finished touch for the frame in which it is read: one that ended in frame 5 is still
// readable while the counter is 6, and the first event after that frees it.
void FreeFinishedSlots()
{
    for (TouchSlot& slot : gSlots)
        if (slot.frame < gTouchFrame && IsFinished(slot.record.phase))
            slot.touch = 0;
}

// Prefers the live slot of this identity, else claims the first free one. A slot that has ended
// this frame, or whose end is pending, does not match, so an identity reused at once gets a second
// slot. Null when all slots are taken.
TouchSlot* FindSlot(uintptr_t identity)
{
    for (TouchSlot& slot : gSlots)
    {
        bool finishedThisFrame = slot.frame == gTouchFrame && IsFinished(slot.record.phase);
        if (slot.touch == identity && !finishedThisFrame && !IsFinished(slot.endPhase))
            return &slot;
    }
    for (TouchSlot& slot : gSlots)
        if (slot.touch == 0)
        {
            slot.touch = identity;
            return &slot;
        }
    return nullptr;
}

// The first event of a frame starts the record afresh; later ones in the same frame add their
// movement and time to it.
void UpdateSlot(TouchSlot& slot, const PlatformTouch& touch, const Vector2f& viewSize)
{
    ScriptTouch& record = slot.record;
    int phase = touch.phase;
    // Restarting the clock gives a new touch a deltaTime of 0 instead of the time since the slot's
    // last use.
    if (phase == kTouchBegan)
        slot.timestamp = static_cast<float>(touch.timestamp);
    if (phase == kTouchBegan || slot.frame < gTouchFrame)
    {
        record.deltaPosition = Vector2f(0, 0);
        record.deltaTime = 0;
        record.tapCount = 0;
        record.phase = phase;
        slot.endPhase = 0;
    }
    else if (IsFinished(phase))
    {
        // A tap within one frame must show both phases. Begun and ended in frame 7, it reads as
        // began for frame 7, and endPhase holds the end until frame 8 closes.
        if (record.phase == kTouchBegan)
            slot.endPhase = phase;
        else
            record.phase = phase;
    }
    else if (phase == kTouchMoved && record.phase == kTouchStationary)
        record.phase = kTouchMoved;
    record.position = TouchToScreen(touch.location, viewSize);
    Vector2f previous = TouchToScreen(touch.previousLocation, viewSize);
    // Summed over the frame's events: moves from 100 to 110 and from 110 to 125 leave a delta of
    // 25.
    record.deltaPosition.x += record.position.x - previous.x;
    record.deltaPosition.y += record.position.y - previous.y;
    record.tapCount = touch.tapCount;
    record.deltaTime += std::max(0.0f, static_cast<float>(touch.timestamp) - slot.timestamp);
    slot.frame = gTouchFrame;
    slot.timestamp = std::max(0.0f, static_cast<float>(touch.timestamp));
    record.deltaTime = std::max(0.0f, record.deltaTime);
}

void CancelStaleTouches(const std::vector<uintptr_t>& all)
{
    for (TouchSlot& slot : gSlots)
    {
        // A slot with a pending end is rightly absent from the list of touches still down;
        // cancelling it here would overwrite a began phase not yet read.
        if (slot.touch == 0 || IsFinished(slot.record.phase) || IsFinished(slot.endPhase))
            continue;
        if (std::find(all.begin(), all.end(), slot.touch) != all.end())
            continue;
        slot.record.phase = kTouchCanceled;
        LogErrorString("Stale touch detected!");
    }
}

// The touches of the frame being run: written in the previous counter value.
bool IsCurrentTouch(const TouchSlot& slot)
{
    // An event that updates a slot stamps it with the current counter, so the slot drops out of
    // this test until the frame is closed.
    return slot.touch != 0 && slot.frame == gTouchFrame - 1;
}

bool ButtonDown(InputManager& input, int button)
{
    return input.GetKey(kMouseButtonKeyBase + button) || input.GetKeyDown(kMouseButtonKeyBase + button);
}

void QueueMouseEvent(int type, int button, const Vector2f& position, int clickCount)
{
    Event event;
    event.type = type;
    event.button = button;
    event.mousePosition = position;
    event.pressure = 1.0f;
    event.clickCount = clickCount;
    GetPlayerLoopHooks().QueueGUIEvent(event);
}

// For buttons 0 and 1 whose state changed to the one asked for (pressed or released): a mouse-down,
// or a mouse-up followed by one at the largest float; the pressed flag takes the new state.
void QueueButtonChanges(InputManager& input, bool pressed, const Vector2f& position, int clickCount)
{
    for (int button = 0; button < 2; ++button)
    {
        bool down = ButtonDown(input, button);
        // A button passes only if it is in the requested state and that state has not been
        // reported yet, so holding a finger down queues one mouse-down, not one per frame.
        if (down != pressed || down == gMouse.pressed[button])
            continue;
        QueueMouseEvent(down ? kEventMouseDown : kEventMouseUp, button, position, clickCount);
        if (!down)
            QueueMouseEvent(kEventMouseUp, button, Vector2f(FLT_MAX, FLT_MAX), clickCount);
        gMouse.pressed[button] = down;
    }
}
} // namespace

// Freeing comes first so that new fingers can take the finished slots; the stale check comes last
// because the list of identities describes the state after the event. A touch that finds no slot
// is dropped.
void ProcessTouchEvents(const std::vector<PlatformTouch>& changed, const std::vector<uintptr_t>& all, const Vector2f& viewSize)
{
    FreeFinishedSlots();
    for (const PlatformTouch& touch : changed)
        if (TouchSlot* slot = FindSlot(touch.identity))
            UpdateSlot(*slot, touch, viewSize);
    CancelStaleTouches(all);
}

void UpdateTouchesEndOfFrame()
{
    // Pending ends are delivered before the stationary pass. That pass would otherwise stamp the
    // slot as current, and this one would then skip it every frame and never deliver the end.
    for (TouchSlot& slot : gSlots)
    {
        if (slot.frame >= gTouchFrame || slot.touch == 0 || IsFinished(slot.record.phase) || !IsFinished(slot.endPhase))
            continue;
        slot.record.phase = slot.endPhase;
        slot.endPhase = 0;
        slot.record.deltaPosition = Vector2f(0, 0);
        slot.frame = gTouchFrame;
    }
    for (TouchSlot& slot : gSlots)
    {
        if (slot.frame >= gTouchFrame || slot.touch == 0 || IsFinished(slot.record.phase))
            continue;
        slot.record.phase = kTouchStationary;
        slot.record.deltaPosition = Vector2f(0, 0);
        slot.frame = gTouchFrame;
    }
    // Must precede the mouse update, which finds the closed frame's touches under the counter's
    // previous value.
    ++gTouchFrame;
    UpdateMouseFromTouches();
}

int GetTouchCount()
{
    return static_cast<int>(std::count_if(std::begin(gSlots), std::end(gSlots), IsCurrentTouch));
}

// The index counts current touches in slot order, so a finger's index can change between frames
// while its record's id stays. Past the last touch the result is false and the output is left
// unwritten.
bool GetTouch(int index, ScriptTouch& touch)
{
    for (const TouchSlot& slot : gSlots)
    {
        if (!IsCurrentTouch(slot))
            continue;
        if (index-- == 0)
        {
            touch = slot.record;
            return true;
        }
    }
    return false;
}

// Leaves out finished touches, unlike GetTouchCount: in the frame a lone finger lifts, this gives
// 0 and GetTouchCount 1.
int GetActiveTouchCount()
{
    return static_cast<int>(std::count_if(std::begin(gSlots), std::end(gSlots),
                                          [](const TouchSlot& slot) { return slot.touch != 0 && !IsFinished(slot.record.phase); }));
}

void ResetTouches()
{
    gTouchFrame = 1;
    for (int i = 0; i < kTouchSlotCount; ++i)
    {
        gSlots[i] = TouchSlot{};
        // The id scripts see is the slot's index, and it is assigned only here.
        gSlots[i].record.id = i;
        gSlots[i].record.phase = kTouchCanceled;
    }
    gMouse = MouseEmulation{};
    ClearAccelerationQueue();
}

void ResetInput()
{
    ResetTouches();
}

// Both view sizes are divisors and must not be zero. In a 400 by 800 view on an 800 by 1600
// screen, point (100, 200) becomes (200, 1200). Without a screen manager the result stays in view
// units.
Vector2f TouchToScreen(const Vector2f& point, const Vector2f& viewSize)
{
    ScreenManager* screen = ScreenManagerPointer();
    float width = screen != nullptr ? static_cast<float>(screen->GetWidth()) : viewSize.x;
    float height = screen != nullptr ? static_cast<float>(screen->GetHeight()) : viewSize.y;
    return Vector2f(point.x / viewSize.x * width, height * (1.0f - point.y / viewSize.y));
}

void UpdateMouseFromTouches()
{
    InputManager* input = InputManagerInstance();
    if (input == nullptr)
        return;
    int active = GetActiveTouchCount();
    // As many buttons are held as there are active touches. Going from two fingers to one releases
    // button 1 only; buttons above both counts are not written.
    for (int i = 0; i < 3; ++i)
    {
        if (i < active)
            input->SetKeyState(kMouseButtonKeyBase + i, true);
        else if (i < gMouse.previousActiveCount)
            input->SetKeyState(kMouseButtonKeyBase + i, false);
    }
    gMouse.previousActiveCount = active;

    int count = GetTouchCount();
    if (count > 0)
    {
        Vector2f sum(0, 0);
        for (const TouchSlot& slot : gSlots)
            if (IsCurrentTouch(slot))
            {
                sum.x += slot.record.position.x;
                sum.y += slot.record.position.y;
            }
        Vector2f average(sum.x / count, sum.y / count);
        input->SetMousePosition(average);
        // The pointer is the mean of the touches, so a finger landing or lifting makes it jump.
        // The last position also outlives a gesture, so the next one's first delta starts from
        // there.
        input->SetMouseDelta(Vector3f(average.x - gMouse.lastPosition.x, average.y - gMouse.lastPosition.y, 0));
        gMouse.lastPosition = average;
    }

    int clickCount = 1;
    for (const TouchSlot& slot : gSlots)
        if (slot.touch != 0 && !IsFinished(slot.record.phase))
            clickCount = std::max(clickCount, static_cast<int>(slot.record.tapCount));
    ScreenManager* screen = ScreenManagerPointer();
    float screenHeight = screen != nullptr ? static_cast<float>(screen->GetHeight()) : 0.0f;
    // Mouse y grows upwards and GUI y downwards: 1200 on a screen 1600 high becomes 400.
    Vector2f position(input->GetMousePosition().x, screenHeight - input->GetMousePosition().y);

    // A press goes before the pointer's move, so the first touch is pressed and then dragged; a
    // release goes after it.
    QueueButtonChanges(*input, true, position, clickCount);
    const Vector3f& delta = input->GetMouseDelta();
    // Compares the squared length, so movement up to 0.001 pixels queues nothing.
    if (delta.x * delta.x + delta.y * delta.y + delta.z * delta.z > 0.000001f)
    {
        if (ButtonDown(*input, 0))
            QueueMouseEvent(kEventMouseDrag, 0, position, clickCount);
        else if (ButtonDown(*input, 1))
            QueueMouseEvent(kEventMouseDrag, 1, position, clickCount);
        else
            QueueMouseEvent(kEventMouseMove, 0, position, clickCount);
    }
    QueueButtonChanges(*input, false, position, clickCount);
}

unsigned GetTouchFrameCounter()
{
    return gTouchFrame;
}

// The index is not checked and must be from 0 to 15. The reference is to the live slot, which
// later events change.
const TouchSlot& GetTouchSlot(int index)
{
    return gSlots[index];
}
