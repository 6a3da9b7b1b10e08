#pragma once
// The draw boards' kinds from the sample's draw table, which the client reads too: each kind's
// prices (one card, every card left) in gold or diamonds and the pool of items its cards hold.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gameserver
{

class GameTables;

struct DrawKindRule
{
    int32_t kind = 0;
    bool diamonds = false;
    int64_t singlePrice = 0;
    int64_t allPrice = 0;
    std::vector<int32_t> pool;
};

class DrawTables
{
public:
    // The pool's items must be items of the tables.
    bool Load(const std::string& folder, const GameTables& tables, std::string& error);

    const DrawKindRule* Kind(int32_t kind) const;

private:
    std::map<int32_t, DrawKindRule> m_Kinds;
};

} // namespace gameserver
