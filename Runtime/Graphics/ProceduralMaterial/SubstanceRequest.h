#pragma once
// The records the procedural material system passes between the main thread and its worker: a
// generated image, a generation request, and the linked data shared by the materials of one link.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "Runtime/Graphics/ProceduralMaterial/SubstanceInput.h"

class ProceduralMaterial;
class ProceduralTexture;
struct SubstanceEngineHandle;

// One generated image: all its mip levels; mipCount 0 means the full chain for the size.
struct SubstanceOutputImage
{
    uint8_t* pixels = nullptr; // AllocateSubstancePixels
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t mipCount = 0;
};

// Pixel storage of generated images (memory label "Substance").
uint8_t* AllocateSubstancePixels(size_t byteCount);
void FreeSubstancePixels(uint8_t* pixels);

struct SubstanceRequest
{
    ProceduralMaterial* material = nullptr;
    // One entry per input changed since the request was made, the last value winning.
    std::map<std::string, SubstanceValue> inputValues;
    // Filled by the worker; the request owns the pixels and frees them when it is destroyed.
    std::map<ProceduralTexture*, SubstanceOutputImage> outputs;

    explicit SubstanceRequest(ProceduralMaterial* requestMaterial) : material(requestMaterial) {}
    ~SubstanceRequest();
    SubstanceRequest(const SubstanceRequest&) = delete;
    SubstanceRequest& operator=(const SubstanceRequest&) = delete;
};

// Allocated and freed under memory label "Substance"; freed by the last material releasing it.
struct SubstanceLinkedData
{
    void* data = nullptr;
    size_t size = 0;
    SubstanceEngineHandle* engineHandle = nullptr;
    int32_t refCount = 0;
};
