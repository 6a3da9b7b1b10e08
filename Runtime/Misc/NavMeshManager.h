#pragma once
// The navigation manager as the player core sees it: one per-frame update. The navigation
// subsystem registers its manager through SetNavMeshManagerInterface (PlayerRegistries.h).

class INavMeshManager
{
public:
    virtual void Update() = 0;
    virtual ~INavMeshManager() = default;
};
