// Reads arbitrary bytes as a procedural material and as a procedural texture and runs what loading
// runs on them: the post-load awake (references resolved, the texture's baked data or placeholder
// uploaded) and, for the material, every input set again to its own value (clamped, enumerations
// checked). With TARNU_FUZZ_WRITE_SEEDS set to a folder, start-up first writes seeds there: each
// class's default object and a material with inputs of every kind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "External/vorsel/Library/VorselGlobals.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralTexture.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

namespace
{
Object* NewObject(int classID)
{
    Object* object = ProduceObjectOfClass(classID, 0, kMemBaseObject, CreationModeDefault);
    object->ResetToDefaults();
    return object;
}

void WriteSeed(const std::string& path, Object& object)
{
    dynamic_array<uint8_t> bytes(kMemTempOverflow);
    WriteObjectToMemory(object, bytes, 0);
    if (FILE* file = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

void WriteSeeds(const std::string& folder)
{
    for (int classID : {ProceduralMaterial::kClassID, ProceduralTexture::kClassID})
    {
        Object* object = NewObject(classID);
        WriteSeed(folder + "/" + std::to_string(classID), *object);
        DeleteObject(object);
    }
    ProceduralMaterial* material = static_cast<ProceduralMaterial*>(NewObject(ProceduralMaterial::kClassID));
    for (int kind = 0; kind <= 10; ++kind)
    {
        SubstanceInput input;
        input.name = kind == 0 ? "$time" : kind == 4 ? "$randomseed" : "input" + std::to_string(kind);
        input.internalType = kind;
        input.type = kind == 4 ? 7 : kind;
        input.flags = 0x10;
        input.maximum = 3.0f;
        input.enumValues = {SubstanceEnumItem{1, "one"}, SubstanceEnumItem{3, "three"}};
        input.alteredTexturesUID = {uint32_t(kind), 100};
        material->m_Inputs.push_back(input);
    }
    material->m_Flags = 0x20 | 0x4;
    WriteSeed(folder + "/inputs", *material);
    DeleteObject(material);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineStartup();
    VorselInitialize();
    if (const char* seeds = std::getenv("TARNU_FUZZ_WRITE_SEEDS"))
        WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    dynamic_array<uint8_t> data(kMemTempOverflow);
    data.assign(bytes, bytes + size);

    ProceduralMaterial* material = static_cast<ProceduralMaterial*>(NewObject(ProceduralMaterial::kClassID));
    ReadObjectFromMemory(*material, data, 0);
    material->PostLoadAwake(kDidLoadFromDisk);
    for (size_t i = 0; i < material->m_Inputs.size() && i < 64; ++i)
    {
        const SubstanceInput input = material->m_Inputs[i];
        material->SetInputValueImmediately(input.name, input.value);
    }
    DeleteObject(material);

    ProceduralTexture* texture = static_cast<ProceduralTexture*>(NewObject(ProceduralTexture::kClassID));
    ReadObjectFromMemory(*texture, data, 0);
    texture->PostLoadAwake(kDidLoadFromDisk);
    DeleteObject(texture);
    return 0;
}
