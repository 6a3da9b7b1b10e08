// A new level (10208) opens the upgrade entries that waited for it, without a word from the server
// on any entry.
using System.Collections.Generic;
using GameScripts.GameData.Upgrades;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        [Test]
        public void ANewLevelOpensTheUpgradesThatWaitedForIt()
        {
            var columns = new Dictionary<string, int>
            {
                { "id", 0 }, { UpgradeTables.MaxLevelColumn, 1 }, { UpgradeTables.PrerequisiteColumn, 2 },
                { UpgradeTables.RequiredLevelColumn, 3 }, { UpgradeTables.LevelStepColumn, 4 }, { UpgradeTables.CostColumn, 5 }
            };
            var table = new ExlTable(new[] { new ExlRow_kx(new object[] { 1, 5, 0, 4, 2, 100 }) }, columns);
            table.BuildIdIndex();
            UpgradeTables.Instance.upgradeTable = table;
            UpgradeEntryManager manager = Hub.upgradeEntryManager;
            try
            {
                Hub.Player.Field3 = 3;
                manager.Apply(1, 0, UpgradeEntry.NotQueued);
                UpgradeEntry entry = manager.FindInGrid(1);
                Assert.IsFalse(entry.CanUpgrade(), "level 3 is below the entry's 4");
                Dispatch(Frame(10208, Long(4)));
                Assert.IsTrue(entry.CanUpgrade(), "level 4 opens it");
                Assert.AreEqual(4, entry.GetShownRequiredLevel());
            }
            finally
            {
                manager.Clear();
                UpgradeTables.Instance.upgradeTable = null;
            }
        }
    }
}
