/*
 * Copies and frees input events so that each one owns a separate heap copy of its command name,
 * while the other fields are copied member by member. Copy construction and SetCommandName, which
 * assignment uses, duplicate through one helper that maps null to null.
 */
#include "Runtime/IMGUI/Event.h"

#include <cstdlib>
#include <cstring>

namespace
{
char* Duplicate(const char* text)
{
    // strdup allocates with malloc, so the name must be released with free, not delete.
    return text != nullptr ? strdup(text) : nullptr;
}
}

Event::Event()
    : type(kEventIgnore), mousePosition(0.0f, 0.0f), delta(0.0f, 0.0f), button(0), modifiers(0), pressure(0.0f),
      clickCount(0), character(0), keycode(0), m_CommandName(nullptr)
{
}

Event::Event(const Event& other)
    : type(other.type), mousePosition(other.mousePosition), delta(other.delta), button(other.button),
      modifiers(other.modifiers), pressure(other.pressure), clickCount(other.clickCount), character(other.character),
      keycode(other.keycode), m_CommandName(Duplicate(other.m_CommandName))
{
}

Event& Event::operator=(const Event& other)
{
    if (this == &other)
        return *this;
    type = other.type;
    mousePosition = other.mousePosition;
    delta = other.delta;
    button = other.button;
    modifiers = other.modifiers;
    pressure = other.pressure;
    clickCount = other.clickCount;
    character = other.character;
    keycode = other.keycode;
    SetCommandName(other.m_CommandName);
    return *this;
}

Event::~Event()
{
    std::free(m_CommandName);
}

void Event::SetCommandName(const char* name)
{
    // Copying before freeing keeps the call correct when name points at the event's current
    // command name.
    char* copy = Duplicate(name);
    std::free(m_CommandName);
    m_CommandName = copy;
}
