// The character pages' set-up on the item bench: the player record, the attribute record, the
// player tables made from rows (and put back afterwards), label texts of their own, text widgets,
// and scripts added to an inactive object so that they are enabled only once their fields are set.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public sealed class CharacterBench : IDisposable
    {
        public readonly ItemBench items = new ItemBench();
        readonly ExlTable levels, titles, settings;
        public readonly List<string> warnings = new List<string>();

        public CharacterBench()
        {
            PlayerTables tables = PlayerTables.Instance;
            levels = tables.levelTable;
            titles = tables.titleTable;
            settings = tables.settingsTable;
            Application.SetLogHandler((message, trace, type) => { if (type == LogType.Warning) warnings.Add(message); });
        }

        public static GameEventHub Hub { get { return ItemBench.Hub; } }
        public ScreenBench bench { get { return items.bench; } }

        public static SocketStruct102 Player(string name, int level)
        {
            var player = new SocketStruct102 { Field2 = name, Field3 = level };
            Hub.selfInfo = player;
            return player;
        }

        // An attribute record whose value n is n * 100 + n.
        public static SocketStruct088 Attributes()
        {
            var record = new SocketStruct088();
            foreach (var field in typeof(SocketStruct088).GetProperties())
                if (field.Name.StartsWith("Field") && field.PropertyType == typeof(long))
                {
                    long n = long.Parse(field.Name.Substring(5));
                    field.SetValue(record, n * 100 + n, null);
                }
            return record;
        }

        // A table of int and text cells; the first column is the id.
        public static ExlTable Table(string[] columns, params object[][] rows)
        {
            var names = new Dictionary<string, int>();
            for (int i = 0; i < columns.Length; i++)
                names[columns[i]] = i;
            var table = new ExlTable(Array.ConvertAll(rows, cells => new ExlRow_kx(cells)), names);
            table.BuildIdIndex();
            return table;
        }

        // The title table: title 3 with a marked first text and a cap of 50, title 1 with a cap of 0.
        public static void UseTitles()
        {
            PlayerTables.Instance.titleTable = Table(new[] { "id", "textA", "textB", "energyCap" },
                new object[] { 1, "Novice", "first steps", 0 }, new object[] { 3, "#Champion#", "of the arena", 50 });
        }

        // The level table: level 10 needs 5000, level 11 needs nothing (a faulty row), level 12 needs 8000.
        public static void UseLevels()
        {
            PlayerTables.Instance.levelTable = Table(new[] { "id", "level", "experience" },
                new object[] { 1, 10, 5000 }, new object[] { 2, 11, 0 }, new object[] { 3, 12, 8000 });
        }

        // The game settings with the level cap's text.
        public static void UseLevelCap(string text)
        {
            PlayerTables.Instance.settingsTable = Table(new[] { "id", "value" }, new object[] { GameSettingColumns.LevelCapKey, text });
        }

        public static void Label(int id, string text)
        {
            FixtureTexts.SetRow(id, text, 0);
            ExlTableSet.MessageTable.BuildIdIndex();
        }

        public UITextWidget Text(string name) { return UIKitTools.AddWidget<UITextWidget>(bench.Child(name)); }

        // The script on a new inactive object; Enable activates it.
        public T Script<T>(string name) where T : Component
        {
            GameObject holder = bench.Child(name);
            holder.SetActive(false);
            return holder.AddComponentOfType<T>();
        }

        public static void Enable(Component script) { script.GameObjectGetter().SetActive(true); }

        public void Dispose()
        {
            Application.SetLogHandler(null);
            PlayerTables tables = PlayerTables.Instance;
            tables.levelTable = levels;
            tables.titleTable = titles;
            tables.settingsTable = settings;
            Hub.playerHeader = null;
            GameScripts.Screens.Character.PlayerStatsBar.ValueFormat = GameScripts.Screens.Character.PlayerStatsBar.InitialFormat;
            items.Dispose();
        }
    }
}
