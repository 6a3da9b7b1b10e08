// The bench of the upgrade, growth and draw screens: the screen bench with fresh upgrade, growth and
// draw records in the hub, a player record, the general text messages seen, and tables made from
// rows. Disposing it empties the tables it set.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public sealed class UpgradeBench : IDisposable
    {
        public readonly ScreenBench bench = new ScreenBench();
        public readonly List<int> texts = new List<int>();

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }

        // The texts of these screens by their argument counts (text N reads "TN|{0}|..."), and the
        // ids raised as general text messages.
        static readonly int[][] TextsByArguments =
        {
            new[] { 6016, 9115, 9116, 9113, 3004, 3005, 3003, 9743, 43, 9182, 9183, 303, 1108, 1501, 1502, 1503, 3801, 9739, 9740, 9741,
                9107, 9176, 9148, 9149, 9150, 9151, 9152, 9153, 9154, 9155, 9156, 9157, 9227, 9228, 9229, 9511, 9512, 9513, 9108, 9132, 312 },
            new[] { 3802, 1005, 310, 9468, 6013, 9158, 9181, 9549, 9742 },
            new[] { 301, 9127, 9129 },
            new[] { 9180 },
        };
        static readonly int[] General = { 9126, 9177, 9178, 9184, 9230, 1100 };
        public const int QueueFullSlot = 9999;

        // The text of id with these arguments as the bench's table gives it.
        public static string T(int id, params object[] args)
        {
            var text = new System.Text.StringBuilder("T" + id.ToString(CultureInfo.InvariantCulture));
            foreach (object arg in args)
                text.Append('|').Append(System.Convert.ToString(arg, CultureInfo.InvariantCulture));
            return text.ToString();
        }

        static void InstallTexts()
        {
            for (int count = 0; count < TextsByArguments.Length; count++)
                foreach (int id in TextsByArguments[count])
                {
                    var placeholders = new object[count];
                    for (int k = 0; k < count; k++)
                        placeholders[k] = "{" + k + "}";
                    FixtureTexts.SetRow(id, T(id, placeholders), 0);
                }
            foreach (int id in General)
                FixtureTexts.SetRow(id, T(id), GameEventHub.GeneralBit);
            FixtureTexts.SetRowAt(QueueFullSlot, -21013, "queue full");
            ExlTableSet.MessageTable.BuildIdIndex();
        }

        public UpgradeBench()
        {
            InstallTexts();
            Hub.upgradeEntryManager = new UpgradeEntryManager();
            Hub.upgradeProgress = new UpgradeProgress();
            Hub.growthRecord = new GrowthBoardRecord();
            Hub.drawBoardManager = new DrawBoardManager();
            Hub.drawBoardManager.Clear();
            Hub.timerList = new TimerList();
            Hub.playerCounts.Clear();
            Hub.privilegeLevel = 0;
            Hub.selfInfo = new SocketStruct102 { Field2 = "Ana", Field3 = 10, Field12 = 500, Field16 = 40, Field30 = 7, Field14 = 8 };
            Hub.TextMessage += (id, text, kind) => texts.Add(id);
        }

        public SocketStruct102 Player { get { return Hub.Player; } }

        public GameObject Child(string name) { return bench.Child(name); }

        public T Add<T>(string name) where T : Component { return Child(name).AddComponentOfType<T>(); }

        public static UITextWidget Text(GameObject parent) { return UIKitTools.AddWidget<UITextWidget>(parent); }

        public static UIImageWidget Image(GameObject parent) { return UIKitTools.AddWidget<UIImageWidget>(parent); }

        // A table of cells; the first column is the id.
        public static ExlTable Table(string[] columns, params object[][] rows)
        {
            var names = new Dictionary<string, int>();
            for (int i = 0; i < columns.Length; i++)
                names[columns[i]] = i;
            var table = new ExlTable(Array.ConvertAll(rows, cells => new ExlRow_kx(cells)), names);
            table.BuildIdIndex();
            return table;
        }

        public static UpgradeEntry Entry(int id, int key, int level, bool upgradable)
        {
            return new UpgradeEntry { id = id, key = key, level = level, maxLevel = 10, upgradable = upgradable, iconName = "icon " + id };
        }

        public void Dispose()
        {
            UpgradeTables upgrades = UpgradeTables.Instance;
            upgrades.upgradeTable = upgrades.effectTable1 = upgrades.effectTable2 = upgrades.attributeNameTable = upgrades.rankGateTable = null;
            GrowthTables.Instance.rewardTable = GrowthTables.Instance.slotPriceTable = null;
            RefineTables.Instance.privilegeTable = null;
            Hub.selfInfo = null;
            Hub.playerCounts.Clear();
            bench.Dispose();
        }
    }
}
