// The text table of the screen bench: text N reads "T<N>|{0}|{1}", so a test asserts which text a
// screen used and with which arguments. Texts that the game formats with one argument read
// "T<N>|{0}" (a format with more placeholders than arguments does not format).
using System.Collections.Generic;
using System.Globalization;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScreenBench
{
    public static class FixtureTexts
    {
        public const int LastId = 10000;

        public static readonly int[] OneArgument = { 313, 4021, 3400, 3401, 3407, 5208, 7003, 9547, 7012, 7005, 9580, 9543, 2013 };

        public static string Format(int id)
        {
            return "T" + id.ToString(CultureInfo.InvariantCulture) + (System.Array.IndexOf(OneArgument, id) >= 0 ? "|{0}" : "|{0}|{1}");
        }

        // The text a screen shows for text id with these arguments.
        public static string Text(int id, params object[] args)
        {
            var padded = new object[2];
            for (int i = 0; i < padded.Length; i++)
                padded[i] = i < args.Length ? args[i] : "";
            return string.Format(CultureInfo.InvariantCulture, Format(id), padded);
        }

        // Rows 1 to LastId with no targets and kind 0, in the message table's slot; the text column
        // positions resolve against it.
        public static void Install()
        {
            var rows = new ExlRow_kx[LastId];
            for (int id = 1; id <= LastId; id++)
                rows[id - 1] = new ExlRow_kx(new object[] { id, Format(id), 0, 0 });
            var columns = new Dictionary<string, int> { { "id", 0 }, { "text", 1 }, { "targets", 2 }, { "kind", 3 } };
            var table = new ExlTable(rows, columns);
            table.BuildIdIndex();
            Singleton<ExlTableSet>.instance.messageTable = table;
            ExlColumnIndexes.Resolve(1);
        }

        // A row of its own text and targets bits (2: raised as a general text message).
        public static void SetRow(int id, string text, int targets)
        {
            ExlTableSet.MessageTable.rows[id - 1] = new ExlRow_kx(new object[] { id, text, targets, 0 });
        }

        // A row under an id outside 1..LastId (the negative ids of the service texts), in the slot of
        // row slot, which the test does not use.
        public static void SetRowAt(int slot, int id, string text)
        {
            ExlTable table = ExlTableSet.MessageTable;
            table.rows[slot - 1] = new ExlRow_kx(new object[] { id, text, GameEventHub.GeneralBit, 0 });
            table.idIndex = null;
            table.BuildIdIndex();
        }

        // Removes one row, for the cases of a text the table lacks.
        public static void Remove(int id)
        {
            ExlTable table = ExlTableSet.MessageTable;
            table.rows[id - 1] = new ExlRow_kx(new object[] { -id, null, 0, 0 });
            table.BuildIdIndex();
        }
    }
}
