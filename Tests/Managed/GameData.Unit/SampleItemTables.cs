using System;
using System.Collections.Generic;
using System.IO;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using socket_struct;

namespace GameDataTests
{
    // The sample's message table, item tables and the board, reward, level-bonus and tower tables in
    // their slots of the table set, a fresh hub state with a player record, and what the table code
    // logs; disposing empties the slots again.
    sealed class SampleItemTables : IDisposable
    {
        public readonly List<string> logged = new List<string>();
        public readonly List<string> texts = new List<string>();
        readonly Action<string> previousSink;

        static readonly Dictionary<int, string> Slots = new Dictionary<int, string>
        {
            { 1, "message" }, { 7, "table007" }, { 8, "table008" }, { 9, "table009" }, { 23, "table023" },
            { 24, "table024" }, { 28, "table028" }, { 38, "table038" }, { 59, "table059" }, { 101, "table101" },
            { 107, "table107" }, { 30, "table030" }, { 37, "table037" }, { 47, "table047" }, { 61, "table061" },
            { 68, "table068" }, { 72, "table072" },
        };

        public static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        public static SocketStruct102 Player { get { return (SocketStruct102)Hub.selfInfo; } }

        public SampleItemTables(int playerLevel = 10, int playerClass = 0, long money = 1000)
        {
            previousSink = ExlTableLog.sink;
            ExlTableLog.sink = logged.Add;
            string folder = Path.Combine(Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR"), "Data", "Sample", "Tables");
            ExlTableSet set = Singleton<ExlTableSet>.instance;
            foreach (KeyValuePair<int, string> slot in Slots)
            {
                ExlTable table = TableTool.TextTable.Read(Path.Combine(folder, slot.Value + ".txt"));
                table.BuildIdIndex();
                typeof(ExlTableSet).GetMethod("SetSlot", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance)
                    .Invoke(set, new object[] { slot.Key, table });
            }
            ExlColumnIndexes.ResolveAll();
            Hub.ResetState();
            // The money is the primary currency (field 12); field 4 is the experience, left at 0.
            Hub.selfInfo = new SocketStruct102 { Field3 = playerLevel, Field5 = playerClass, Field12 = money };
            Hub.TextMessage += OnText;
            ItemScreens.current = new SceneItemScreens();
        }

        void OnText(int id, string text, int kind) { texts.Add(id + ":" + text); }

        public void Dispose()
        {
            Hub.TextMessage -= OnText;
            foreach (var field in typeof(ExlTableSet).GetFields())
                if (field.FieldType == typeof(ExlTable))
                    field.SetValue(Singleton<ExlTableSet>.instance, null);
            ExlColumnIndexes.ResolveAll();
            Hub.selfInfo = null;
            for (int i = 0; i < ClientConfig.FactorCount; i++)
                Singleton<ClientConfig>.instance.factors[i] = 0f;
            ExlTableLog.sink = previousSink;
        }

        public static ClientItem Item(int id, long uid = 0, string extraText = "", int valueA = 1, int expiryTime = 0)
        {
            var item = new ClientItem();
            if (!item.Init(id, valueA, expiryTime, extraText, true))
                throw new ArgumentException("no item " + id + " in the sample");
            item.uniqueId = uid;
            return item;
        }

        public static ClientItem InMap(ClientItem item)
        {
            Hub.clientItemMap.Add(item.uniqueId, item);
            return item;
        }
    }
}
