using System;
using System.Collections.Generic;
using System.Reflection;
using GameScripts;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Tables;
using GameStateTests;
using socket_struct;

namespace GameDataTests
{
    // Tables built in code in their slots of the table set, a fresh hub state with a player record,
    // a clock and random range the test moves, and what the data code logs; disposing empties the
    // slots, drops the hub's subscribers and puts the engine's clock back.
    sealed class DataTableScope : IDisposable
    {
        public readonly List<string> logged = new List<string>();
        public readonly List<string> tableLog = new List<string>();
        public float time;
        readonly Action<string> previousSink, previousTableSink;

        public static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public DataTableScope(int playerLevel = 10, int playerClass = 0)
        {
            previousSink = GameDataLog.sink;
            previousTableSink = ExlTableLog.sink;
            GameDataLog.sink = logged.Add;
            ExlTableLog.sink = tableLog.Add;
            GameDataClock.time = () => time;
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field2 = "Ayla", Field3 = playerLevel, Field5 = playerClass };
        }

        public DataTableScope Put(int slot, string[] columns, params object[][] rows) { return Put(slot, true, columns, rows); }

        // Without an id index a table may repeat ids (rows are then reached by position only).
        public DataTableScope Put(int slot, bool indexed, string[] columns, params object[][] rows)
        {
            ExlTable table = indexed ? TableFixtures.Indexed(columns, rows) : TableFixtures.Table(columns, rows);
            typeof(ExlTableSet).GetMethod("SetSlot", BindingFlags.NonPublic | BindingFlags.Instance)
                .Invoke(Singleton<ExlTableSet>.instance, new object[] { slot, table });
            ExlColumnIndexes.ResolveAll();
            return this;
        }

        public void Dispose()
        {
            foreach (FieldInfo field in typeof(ExlTableSet).GetFields())
                if (field.FieldType == typeof(ExlTable))
                    field.SetValue(Singleton<ExlTableSet>.instance, null);
            ExlColumnIndexes.ResolveAll();
            foreach (FieldInfo field in typeof(GameEventHub).GetFields(BindingFlags.Instance | BindingFlags.NonPublic))
                if (typeof(Delegate).IsAssignableFrom(field.FieldType))
                    field.SetValue(Hub, null);
            Hub.selfInfo = null;
            GameDataClock.UseEngine();
            GameDataLog.sink = previousSink;
            ExlTableLog.sink = previousTableSink;
        }
    }
}
