// The feature screens' bench: a feature table of the given rows in place of the sample's for the
// test's time (the level reward table too when given), the player at a level, and the feature state
// and pending records of a fresh game.
//   using (var features = new FeatureBench(level, rows)) { ... }
using GameScripts.GameData;
using System;
using GameScripts.GameState;
using GameScripts.Screens.Rewards;
using GameScripts.Screens.Unlocks;
using GameScripts.Tables;
using socket_struct;

namespace GameScreenBench
{
    public sealed class FeatureBench : IDisposable
    {
        public static readonly string[] Columns =
        {
            FeatureTable.IdColumn, FeatureTable.NameColumn, FeatureTable.DisplayNameColumn, FeatureTable.RequiredLevelColumn,
            FeatureTable.IconColumn, FeatureTable.KindColumn, FeatureTable.BadgeKindColumn, FeatureTable.Description1Column,
            FeatureTable.Description2Column, FeatureTable.Description3Column, FeatureTable.OpenWhenColumn,
            FeatureTable.ActionKindColumn, FeatureTable.ActionParamColumn, FeatureTable.TargetIdColumn, FeatureTable.ActionColumn,
        };

        public readonly ScreenBench bench = new ScreenBench();
        readonly ExlTable tableBefore = FeatureTable.Instance.table;
        readonly ExlTable levelsBefore = LevelRewardTables.Instance.levelTable;

        public FeatureBench(int level, params object[][] rows)
        {
            FeatureTable.Instance.table = RewardWidgets.Table(Columns, rows);
            Hub.selfInfo = new SocketStruct102 { Field1 = 5, Field3 = level };
            Hub.featureState = new FeatureState();
            Hub.pendingRecord = new PendingRecord();
        }

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }

        // A feature row: id, level, kind, badge kind, button kind and parameter, action text; its
        // name, object name, icon and texts follow from the id ("feature 3", "entry 3", ...).
        public static object[] Row(int id, int level, int kind, int badgeKind = -1, int actionKind = -1, string param = "", string action = "",
                                   string openWhen = "")
        {
            string n = id.ToString(System.Globalization.CultureInfo.InvariantCulture);
            return new object[] { id, "feature " + n, "entry " + n, level, "icon " + n, kind, badgeKind, "first " + n, "second " + n,
                                  "third " + n, openWhen, actionKind, param, "9" + n, action };
        }

        // Level reward rows of these levels.
        public void LevelRewards(params int[] levels)
        {
            var rows = new object[levels.Length][];
            for (int i = 0; i < levels.Length; i++)
                rows[i] = new object[] { levels[i], 0, "" };
            LevelRewardTables.Instance.levelTable = RewardWidgets.Table(new[] { "id", "threshold", "description" }, rows);
        }

        public void Dispose()
        {
            FeatureTable.Instance.table = tableBefore;
            LevelRewardTables.Instance.levelTable = levelsBefore;
            Hub.featureState = new FeatureState();
            Hub.pendingRecord = new PendingRecord();
            Hub.selfInfo = null;
            bench.Dispose();
        }
    }
}
