#pragma once
// PreloadData (class id 150): the asset that lists the objects a level's shared-assets file
// preloads before the level itself is read.

#include <vector>

#include "Runtime/BaseClasses/NamedObject.h"
#include "Runtime/BaseClasses/PPtrTransfer.h"

class PreloadData : public NamedObject
{
public:
    static constexpr int kClassID = ClassID_PreloadData;

    PreloadData(MemoryLabel label, ObjectCreationMode mode) : NamedObject(label, mode) {}

    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    // The NamedObject part, then "m_Assets".
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    std::vector<PPtr<Object>> m_Assets;
};
