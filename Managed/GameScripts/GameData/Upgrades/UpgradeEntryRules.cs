// What an upgradeable entry's next level asks, from its upgrade table row (the rules the server
// charges by): the player's level before the first level and a step more for each level after it,
// the gold of the next level (the row's cost times the level reached) and no second currency; the
// entry can be raised once its prerequisite entry has a level and the player has the first level's
// requirement. A row the table lacks leaves the entry at its top level, so nothing raises it.
using GameScripts.Tables;

namespace GameScripts.GameData.Upgrades
{
    public static class UpgradeEntryRules
    {
        public static int Prerequisite(int id) { return RowInt(id, UpgradeTables.PrerequisiteColumn); }

        public static void Fill(UpgradeEntry entry, UpgradeEntry prerequisite, int playerLevel)
        {
            ExlTable table = UpgradeTables.Instance.Upgrades;
            ExlRow_kx row = UpgradeTables.Row(table, entry.id);
            if (row == null)
            {
                entry.maxLevel = entry.level;
                entry.upgradable = false;
                return;
            }
            entry.iconName = UpgradeTables.Text(table, row, UpgradeTables.IconColumn);
            entry.maxLevel = UpgradeTables.Int(table, row, UpgradeTables.MaxLevelColumn);
            entry.baseRequiredLevel = UpgradeTables.Int(table, row, UpgradeTables.RequiredLevelColumn);
            entry.nextRequiredLevel = entry.baseRequiredLevel + entry.level * UpgradeTables.Int(table, row, UpgradeTables.LevelStepColumn);
            entry.shownRequiredLevel = playerLevel >= entry.baseRequiredLevel ? entry.nextRequiredLevel : entry.baseRequiredLevel;
            entry.primaryCost = UpgradeTables.Int(table, row, UpgradeTables.CostColumn) * (entry.level + 1);
            entry.secondaryCost = 0;
            bool opened = UpgradeTables.Int(table, row, UpgradeTables.PrerequisiteColumn) == 0 || (prerequisite != null && prerequisite.level > 0);
            entry.upgradable = opened && playerLevel >= entry.baseRequiredLevel;
        }

        static int RowInt(int id, string column)
        {
            ExlTable table = UpgradeTables.Instance.Upgrades;
            return UpgradeTables.Int(table, UpgradeTables.Row(table, id), column);
        }
    }
}
