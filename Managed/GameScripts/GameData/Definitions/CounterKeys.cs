// The keys of the hub's two counter lists, as the server numbers them.
namespace GameScripts.GameData
{
    // Player counters: the allowed uses of the category index lists.
    public enum GCPlayerCount_kx
    {
        CategoryOneUses = 23,
        CategoryTwoUses = 31,
        CategoryThreeUses = 32,
    }

    // Day counters: the tower attempts left today.
    public enum GC_PlayerDayCount_kx
    {
        TowerAttempts = 8,
    }
}
