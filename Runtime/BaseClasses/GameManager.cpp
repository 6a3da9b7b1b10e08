/*
 * Supplies do-nothing defaults for the manager hooks and removes a manager from the ManagerTable
 * when it is destroyed.
 */
#include "Runtime/BaseClasses/GameManager.h"

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"

GameManager::GameManager(MemoryLabel label, ObjectCreationMode)
    : Object(label)
{
}

GameManager::~GameManager()
{
    // A destroyed manager never stays reachable through the table.
    ManagerTable& table = ManagerTable::Instance();
    // All slots are checked without stopping at the first match, because the same manager may be
    // stored in several. Only the address is compared, so it does not matter that the derived
    // parts are already destroyed.
    for (int slot = 0; slot < kManagerSlotCount; ++slot)
    {
        if (table.Get(slot) == this)
            table.Set(slot, nullptr);
    }
}

void GameManager::BeforeFixedSteps() {}
void GameManager::PreRenderUpdate() {}
void GameManager::FixedStepUpdate() {}
void GameManager::AfterFixedSteps() {}
void GameManager::AfterLevelUnload() {}
// Leaves the distance output untouched, so callers may read it only when the result is true.
bool GameManager::RaycastDistance(const Ray&, float, int, float*) { return false; }
void GameManager::ZeroTimeScaleUpdate() {}
void GameManager::OnPlayerQuit() {}
void GameManager::PostUpdateStep() {}

GlobalGameManager::GlobalGameManager(MemoryLabel label, ObjectCreationMode mode)
    : GameManager(label, mode)
{
}

void GlobalGameManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "GlobalGameManager"); }

LevelGameManager::LevelGameManager(MemoryLabel label, ObjectCreationMode mode)
    : GameManager(label, mode)
{
}

void LevelGameManager::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "LevelGameManager"); }
