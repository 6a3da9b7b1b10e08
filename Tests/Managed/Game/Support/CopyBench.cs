// The screen bench for the copy screens: the sample tables with a fixture copy table of two
// chapters in place of the sample's (chapter 1: the normal copies 1001-1005, the harder copies 1101
// and 1201 of 1001, a copy 999 below the map's range and a copy with a predecessor; chapter 100: the
// special copies 3001, 20001 and 20002), a player of level 10, a main bag with free cells, and the
// copy screens' hub statics, records and switches cleared. The previous copy table comes back at
// disposal.
using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using GameScripts.Screens.Chapters;
using GameScripts.Screens.Copies;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;

namespace GameScreenBench
{
    public sealed class CopyBench : IDisposable
    {
        public readonly ScreenBench bench = new ScreenBench();
        readonly ExlTable previousCopyTable;
        readonly Action<string> previousLoader;
        public readonly List<string> loadedScenes = new List<string>();
        public readonly List<int> messages = new List<int>();

        static readonly string[] CopyColumns =
        {
            "column1", "column2", "column3", "column4", "column5", "column6", "column7", "column8", "column9", "column10",
            "column11", "column12", "column13", "column14", "column15", "column16", "column17", "column18", "column19",
            "map", "kind", "pick", "part1", "part2", "part3", "part4", "part5", "slot1", "slot2", "slot3",
            "pairA1", "pairA2", "pairB1", "pairB2",
            CopyTable.PortraitColumn, CopyTable.PredecessorColumn, CopyTable.LevelColumn, CopyTable.FigureAColumn,
            CopyTable.FigureBColumn, CopyTable.SweepLimitColumn, CopyTable.SweepRewardsColumn,
        };

        public CopyBench()
        {
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            Hub.ResetState();
            previousCopyTable = ExlTableSet.ConfigTable031;
            Singleton<ExlTableSet>.instance.configTable031 = RewardWidgets.Table(CopyColumns,
                Copy(999, 1, 1, -1, -1, 1),
                Copy(1001, 1, 1, -1, -1, 11, "portrait", 1001, 1002, 1003),
                Copy(1002, 1, 1, -1, -1, 1),
                Copy(1003, 1, 1, -1, -1, 1),
                Copy(1004, 1, 1, -1, -1, 1),
                Copy(1005, 1, 1, -1, -1, 1),
                Copy(1006, 1, 1, -1, 1005, 1),
                Copy(1101, 1, 2, 1001, -1, 1),
                Copy(1201, 1, 3, 1101, -1, 1),
                Copy(3001, 100, 4, -1, 1001, 1, "special"),
                Copy(20001, 100, 5, -1, 1000, 1, "top"),
                Copy(20002, 100, 5, -1, 3001, 1, "other"));
            ExlColumnIndexes.Resolve(31);
            GameEventHub.selectedCopyId = -1;
            GameEventHub.copyEntryPending = false;
            // The copy records and switches that the hub keeps across a state reset.
            Hub.stageCounts.Clear();
            Hub.keyedCounters = null;
            Hub.sweepRecords.counts.Clear();
            Hub.sweepRecords.count = 0;
            Hub.enterCopiesDirectly = Hub.sweepUnlocked = Hub.levelBonusOn = Hub.copyCountsShown = false;
            ChapterSelectPanel.currentGroup = 1;
            Hub.selfInfo = new SocketStruct102 { Field3 = 10 };
            Hub.inventory.SetBag0Size(10);
            CopyScreenTables.Instance.Reset();
            previousLoader = GameEventHub.levelLoader;
            GameEventHub.levelLoader = loadedScenes.Add;
            Hub.TextMessage += (id, text, kind) => messages.Add(id);
        }

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }
        public static GameCopyCatalog Catalog { get { return Hub.gameCopyCatalog; } }

        // A copy row: chapter, type, link key, predecessor, required level, portrait and drops (the
        // five drop cells end with -1); kind 1, sweep limit "3", figures 7 and 8, sweep rewards of two
        // entries.
        public static object[] Copy(int id, int chapter, int type, int linkKey, int predecessor, int level, string portrait = "", params int[] drops)
        {
            var row = new object[CopyColumns.Length];
            for (int i = 0; i < row.Length; i++)
                row[i] = 0;
            row[0] = id;
            row[1] = "copy " + id;
            row[4] = linkKey;
            row[5] = type;
            row[10] = chapter;
            row[11] = null;
            row[16] = row[17] = "";
            row[19] = "";
            row[20] = 1;
            for (int k = 0; k < 5; k++)
                row[22 + k] = k < drops.Length ? drops[k] : -1;
            row[34] = portrait;
            row[35] = predecessor;
            row[36] = level;
            row[37] = 7;
            row[38] = 8;
            row[39] = "3";
            row[40] = "[{name:Gold,id:1,number:500},{name:Gem,id:1001,number:2}]";
            return row;
        }

        // Sets one cell of a copy row by column name.
        public static void SetCell(int copyId, string column, object value)
        {
            ExlTable table = ExlTableSet.ConfigTable031;
            int position;
            table.TryGetColumnIndex(column, out position);
            table.GetRow(copyId).cells[position] = value;
            Catalog.records.Remove(copyId);
        }

        // The copies passed in their chapter with their grades (the result the server reported).
        public static void Pass(int chapter, params int[] idAndGrade)
        {
            for (int i = 0; i + 1 < idAndGrade.Length; i += 2)
            {
                Catalog.AddPassedCopies(new[] { new PassedCopyEntry(idAndGrade[i], idAndGrade[i + 1]) });
                Catalog.FindInPrimary(chapter).Sort();
            }
        }

        public GameObject Child(string name) { return bench.Child(name); }

        // A text row the bench's table lacks (a negative id).
        public static void AddText(int id, string text)
        {
            ExlTable table = ExlTableSet.MessageTable;
            var rows = new List<ExlRow_kx>(table.rows) { new ExlRow_kx(new object[] { id, text, 0, 0 }) };
            var columns = new Dictionary<string, int> { { "id", 0 }, { "text", 1 }, { "targets", 2 }, { "kind", 3 } };
            var grown = new ExlTable(rows.ToArray(), columns);
            grown.BuildIdIndex();
            Singleton<ExlTableSet>.instance.messageTable = grown;
        }

        // The purchases made (count id 4).
        public static void SetPurchases(int count)
        {
            KeyedCount found = Hub.playerCounts.Find(c => c.key == GameEventHub.SlotPurchaseCountId);
            if (found != null)
                found.value = count;
            else
                Hub.playerCounts.Add(new KeyedCount { key = GameEventHub.SlotPurchaseCountId, value = count });
        }

        public void Dispose()
        {
            GameEventHub.levelLoader = previousLoader;
            Singleton<ExlTableSet>.instance.configTable031 = previousCopyTable;
            ExlColumnIndexes.Resolve(31);
            GameEventHub.selectedCopyId = -1;
            GameEventHub.copyEntryPending = false;
            // The copy records and switches that the hub keeps across a state reset.
            Hub.stageCounts.Clear();
            Hub.keyedCounters = null;
            Hub.sweepRecords.counts.Clear();
            Hub.sweepRecords.count = 0;
            Hub.enterCopiesDirectly = Hub.sweepUnlocked = Hub.levelBonusOn = Hub.copyCountsShown = false;
            ChapterSelectPanel.currentGroup = 1;
            CopyScreenTables.Instance.Reset();
            bench.Dispose();
        }
    }
}
