#pragma once
// The native record behind the managed Event: one input or GUI event with its owned command name.

#include <cstdint>

#include "Runtime/Math/Vector2.h"

enum EventType
{
    kEventMouseDown = 0,
    kEventMouseUp = 1,
    kEventMouseMove = 2,
    kEventMouseDrag = 3,
    kEventKeyDown = 4,
    kEventKeyUp = 5,
    kEventScrollWheel = 6,
    kEventRepaint = 7,
    kEventLayout = 8,
    kEventIgnore = 11, // a fresh event
    kEventUsed = 12
};

class Event
{
public:
    Event();
    Event(const Event& other);
    Event& operator=(const Event& other);
    ~Event();

    // Takes a copy; null clears the name.
    void SetCommandName(const char* name);
    const char* GetCommandName() const { return m_CommandName; }

    int type;
    Vector2f mousePosition;
    Vector2f delta;
    int button;
    int modifiers;
    float pressure;
    int clickCount;
    uint16_t character;
    uint16_t keycode;

private:
    char* m_CommandName;
};
