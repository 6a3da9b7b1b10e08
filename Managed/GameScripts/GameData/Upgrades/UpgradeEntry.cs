// One upgradeable entry of the player: its id and list key, its level, its place in the upgrade
// queue (-1 when not queued), and what the server says the next level asks: required levels and
// the two costs. The name and type cells come from the entry's upgrade table row.
namespace GameScripts.GameData.Upgrades
{
    public class UpgradeEntry
    {
        public const int NotQueued = -1;

        public int id;
        public int key;
        public int level;
        public int maxLevel;
        public int queueSlot = NotQueued;
        public bool upgradable;
        public string iconName = "";
        public int baseRequiredLevel;
        public int shownRequiredLevel;
        public int nextRequiredLevel;
        public int primaryCost;
        public int secondaryCost;

        public int GetId() { return id; }
        public string GetIconName() { return iconName; }
        public bool CanUpgrade() { return upgradable; }
        public bool IsMaxLevel() { return level >= maxLevel; }
        public int GetBaseRequiredLevel() { return baseRequiredLevel; }
        public int GetShownRequiredLevel() { return shownRequiredLevel; }
        public int GetNextRequiredLevel() { return nextRequiredLevel; }
        public int GetPrimaryCost() { return primaryCost; }
        public int GetSecondaryCost() { return secondaryCost; }

        // The larger of the two required levels, which the player's level must reach.
        public int RequiredLevel() { return baseRequiredLevel > shownRequiredLevel ? baseRequiredLevel : shownRequiredLevel; }

        public object GetNameCell() { return UpgradeTables.Instance.UpgradeCell(id, UpgradeTables.NameColumn); }
        public object GetTypeCell() { return UpgradeTables.Instance.UpgradeCell(id, UpgradeTables.TypeColumn); }
    }
}
