#pragma once
// Counts the calls the engine makes through its GL table (gGLES2) while it lives: every entry is
// swapped for a counting wrapper that calls the driver's function, and restored at the end.

#include <string>

class GLCallCounter
{
public:
    GLCallCounter();
    ~GLCallCounter();
    GLCallCounter(const GLCallCounter&) = delete;
    GLCallCounter& operator=(const GLCallCounter&) = delete;

    // Calls of one function by its name without the gl prefix ("DrawElements").
    int Count(const std::string& name) const;
    int Total() const;
    void Reset();
};
