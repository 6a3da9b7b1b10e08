#pragma once
// TagManager: the global manager (slot 2) whose serialized form holds the project's user tags and
// layer names. It keeps no state of its own: reading it refills the process-wide tag and layer
// tables (Tags.h), writing it writes them.

#include "Runtime/BaseClasses/GameManager.h"

class TagManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassID_TagManager;

    TagManager(MemoryLabel label, ObjectCreationMode mode);

    bool QueryClassFlag() const override { return true; }
    int QueryClassID() const override { return kClassID; }
    // "tags" (the user tags in number order, ending with one empty entry), then the 32 layer names.
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    // Registers the built-in tags and layers, then the user tags read and the user layers 8 to 31;
    // the layer names read for 0 to 7 are not used.
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void RemapReferences(ReferenceRemapTransfer&) override {}
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;

    template<class TransferFunction> void Transfer(TransferFunction& transfer);
};
