#pragma once
// An object of a load with its instance id and class (QueryClassID), noted while the load has the
// object in cache, so that registering and awaking a batch need not ask each object again.

#include <cstdint>

class Object;

struct LoadedObjectEntry
{
    Object* object;
    int32_t instanceID;
    int32_t classID;
};
