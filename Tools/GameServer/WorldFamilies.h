#pragma once
// Every family of the world's requests, each registering its routes as it is made.

#include <memory>
#include <vector>

namespace gameserver
{

class World;
class WorldFamily;

std::vector<std::unique_ptr<WorldFamily>> MakeWorldFamilies(World& world);

} // namespace gameserver
