#pragma once
// Linking procedural materials: their packages' assemblies are pushed into the kit's linker, every
// texture is declared as a shuffled output fitting its storage, the wanted outputs are selected,
// and one block of linked data is made for the whole batch, shared by the surviving materials
// through a SubstanceLinkedData with an engine handle. A material that fails is marked broken.
// Packings never overlap: callers hold ProceduralInputsMutex.

#include <cstdint>
#include <vector>

class ProceduralMaterial;
class ProceduralTexture;
struct SubstanceInput;
struct SubstanceLinkerHandle;

void PackSubstances(const std::vector<ProceduralMaterial*>& materials);
// Declares each texture as a shuffled output of the handle; false at the first failure.
bool ShuffleOutputs(SubstanceLinkerHandle* handle, const std::vector<ProceduralTexture*>& textures,
                    std::vector<SubstanceInput>& inputs);
// Follows the identifiers the linker reassigns for the material being packed: kind 0 outputs,
// kind 1 inputs.
void SubstanceLinkerCallback(uint32_t userWord, int kind, uint32_t oldIdentifier, uint32_t newIdentifier);
// The material PackSubstances is working on (null outside a packing).
ProceduralMaterial* CurrentPackingMaterial();
