#pragma once
// What the procedural material tests share: the engine's classes and a recording device for the
// whole run, the fake kit installed per test, and packages, textures and materials wired together
// and deleted with the fixture.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterial.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralMaterialSystem.h"
#include "Runtime/Graphics/ProceduralMaterial/ProceduralTexture.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceArchive.h"
#include "Runtime/Graphics/ProceduralMaterial/SubstanceLinker.h"
#include "Tests/Native/ProceduralMaterial/FakeSubstanceKit.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

RecordingGfxDevice& ProceduralTestDevice();

// An input of the given internal type with a package identifier.
SubstanceInput MakeInput(const char* name, int internalType, uint32_t identifier);

class ProceduralTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A package declaring the inputs and outputs.
    SubstanceArchive* NewPackage(const std::vector<uint32_t>& inputs, const std::vector<uint32_t>& outputs);
    // A texture of package output uid; Format 1 generates ARGB32 (5).
    ProceduralTexture* NewTexture(uint32_t uid, int format = 1);
    // A loaded material of the package, textures and inputs, awakened as if read from disk (which
    // resolves, queues generation and registers it with a system when there is one).
    ProceduralMaterial* NewMaterial(SubstanceArchive* package, const std::vector<ProceduralTexture*>& textures,
                                    const std::vector<SubstanceInput>& inputs, uint32_t flags = 0, int loadingBehavior = 1);
    // Deleted with the fixture unless deleted before.
    template<class T> T* Track(T* object)
    {
        m_Objects.push_back(object->GetInstanceID());
        return object;
    }
    void StartSystem();

    ScopedFakeSubstanceKit fake;
    FakeSubstanceKit& kit = fake.kit;
    RecordingGfxDevice& device = ProceduralTestDevice();

private:
    std::vector<int> m_Objects;
};
