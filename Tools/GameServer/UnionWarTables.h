#pragma once
// The lands of the union war from the server's own table: each land's field takes a war of two
// unions, a preparation and a fight of so many seconds, and gives honour for each duel won; the union
// that wins the war holds the land, and each of its members may take the land's gold once a holding.

#include <cstdint>
#include <string>
#include <vector>

namespace gameserver
{

struct UnionWarLand
{
    int32_t id = 0;
    std::string name;
    int32_t preparationSeconds = 0;
    int32_t fightSeconds = 0;
    int64_t honour = 0;  // for each duel won on the land's field
    int64_t holdingGold = 0;  // for each member of the holding union, once a holding
};

class UnionWarTables
{
public:
    bool Load(const std::string& folder, std::string& error);

    // In the table's order.
    const std::vector<UnionWarLand>& Lands() const { return m_Lands; }
    const UnionWarLand* Land(int32_t id) const;

private:
    std::vector<UnionWarLand> m_Lands;
};

} // namespace gameserver
