#pragma once
// The workbench as the other families reach it: an item's sockets and extra text, and the use
// requests that evolve or upgrade an item.

#include <cstdint>
#include <string>

#include "Tools/GameServer/GameTables.h"
#include "Tools/GameServer/WorldStore.h"

namespace gameserver
{

struct Request;

class Workbench
{
public:
    // The use request naming a second item (a unique id): the first is the required item of the
    // second's evolution.
    virtual void OnEvolve(Request& r) = 0;
    // The use request naming the item itself a second time: the item upgrade of an item of the
    // upgrade table.
    virtual void OnItemUpgrade(Request& r, const ItemRecord& item, const EvolveRecipe& recipe) = 0;
    virtual bool SocketOpen(int64_t item, int32_t socket) = 0;
    // The item's extra text as the client reads it: the sockets of a worn item and their gems.
    virtual std::string ItemExtra(const ItemRecord& item) = 0;

protected:
    ~Workbench() = default;
};

} // namespace gameserver
