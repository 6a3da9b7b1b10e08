#pragma once
// The upgradeable entries as the other families reach them: told to an entering role.

namespace gameserver
{

class Session;

class Upgradeables
{
public:
    // The upgradeable entries (WorldUpgrades.cpp).
    virtual void SendUpgrades(Session& to) = 0;

protected:
    ~Upgradeables() = default;
};

} // namespace gameserver
