#pragma once
// The physics kit's memory on the engine's memory manager (label "Physics", 16-byte alignment).
// One process-wide instance is handed to the kit when the SDK is created.

#include <cstdint>

#include "Runtime/Dynamics/Kit/NxFoundation.h"

class PhysicsKitAllocator : public NxUserAllocator
{
public:
    void* mallocDEBUG(size_t size, const char* fileName, int line) override;
    void* mallocDEBUG(size_t size, const char* fileName, int line, const char* className, int type) override;
    void* malloc(size_t size) override;
    void* malloc(size_t size, int type) override;
    void* realloc(void* memory, size_t size) override;
    void free(void* memory) override;
    void check() override {}

    // Blocks handed out and not yet freed, by every instance.
    static int64_t GetLiveBlockCount();
};

PhysicsKitAllocator& GetPhysicsKitAllocator();

// The character-controller manager's memory, on the system heap. One is made for each manager
// and deleted with it.
class ControllerManagerAllocator : public NxUserAllocator
{
public:
    void* mallocDEBUG(size_t size, const char* fileName, int line) override;
    void* mallocDEBUG(size_t size, const char* fileName, int line, const char* className, int type) override;
    void* malloc(size_t size) override;
    void* malloc(size_t size, int type) override;
    void* realloc(void* memory, size_t size) override;
    void free(void* memory) override;
    void check() override {}
};
