#pragma once
// The global managers whose subsystems have not landed yet (audio, physics, rendering,
// script mapping, master server, navigation layers): each is a GlobalGameManager of its own class
// id with no serialized fields and no work, so that the data of a build loads and the ManagerTable
// is complete. A subsystem replaces its row of the class table with its real class when it lands.

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

template<int ClassIDValue>
class PendingGlobalManager : public GlobalGameManager
{
public:
    static constexpr int kClassID = ClassIDValue;

    PendingGlobalManager(MemoryLabel label, ObjectCreationMode mode) : GlobalGameManager(label, mode) {}

    int QueryClassID() const override { return kClassID; }
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override { transfer.TransferRoot(*this, ClassName()); }
};
