#pragma once
// The physics kit's errors, assertions and prints, written into the engine log. The kit's debug
// warnings (code 206) are dropped. One process-wide instance.

#include "Runtime/Dynamics/Kit/NxFoundation.h"

class ErrorStream : public NxUserOutputStream
{
public:
    void reportError(int code, const char* message, const char* file, int line) override;
    // Logged as an assertion; the kit continues.
    int reportAssertViolation(const char* message, const char* file, int line) override;
    void print(const char* message) override;
};

ErrorStream& GetPhysicsErrorStream();
