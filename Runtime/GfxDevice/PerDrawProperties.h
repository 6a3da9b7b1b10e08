#pragma once
// A renderer's per-draw property values (its property block as the device takes it): entries of
// property id, kind and offset into the float values. The device copies them before a draw and
// uploads them to the bound GPU program's matching parameters.

#include <cstdint>

enum PerDrawPropertyKind
{
    kPerDrawVector = 1,
    kPerDrawMatrix = 4
};

struct PerDrawPropertyEntry
{
    int32_t propertyID;
    uint8_t kind;
    uint32_t offset; // in floats
};

struct PerDrawProperties
{
    const PerDrawPropertyEntry* entries = nullptr;
    int entryCount = 0;
    const float* values = nullptr;
    int valueCount = 0;
};
