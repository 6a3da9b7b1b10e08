// One row of the stage table as the battle reads it at its start: a present cell as text, or
// parsed into a field; a number cell that does not parse is logged and leaves the field as it was.
using System;
using System.Globalization;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public struct StageRowReader
    {
        public const string SceneDataColumn = "scenedata";
        public const string MapColumn = "map";
        public const string ExtraValueColumn = "extravalue";
        public const string GoodsTotalColumn = "goodstotal";
        public const string DropChanceColumn = "dropchance";
        public const string ContinueCountColumn = "continuecount";
        public const string MusicColumn = "music";
        public const string LevelFactorColumn = "levelfactor";
        public const string RevivePriceColumn = "reviveprice";
        public const string AutoFightColumn = "autofight";
        public const string BadNumberText = "Stage cell {0} is no number: {1}";

        readonly ExlTable table;
        readonly ExlRow_kx row;

        public StageRowReader(ExlTable table, ExlRow_kx row)
        {
            this.table = table;
            this.row = row;
        }

        // False for a column the table lacks or an empty cell.
        public bool Text(string column, out string text)
        {
            int position;
            object cell = table.TryGetColumnIndex(column, out position) ? row.GetCell(position) : null;
            text = cell != null ? Convert.ToString(cell, CultureInfo.InvariantCulture) : null;
            return text != null;
        }

        public void Int(string column, ref int field)
        {
            Number(column, ref field, (string text, out int value) =>
                int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out value));
        }

        public void Float(string column, ref float field)
        {
            Number(column, ref field, (string text, out float value) =>
                float.TryParse(text, NumberStyles.Float, CultureInfo.InvariantCulture, out value));
        }

        delegate bool Parser<T>(string text, out T value);

        void Number<T>(string column, ref T field, Parser<T> parse)
        {
            string text;
            if (!Text(column, out text))
                return;
            T value;
            if (parse(text, out value))
                field = value;
            else
                Bad(column, text);
        }

        static void Bad(string column, string text)
        {
            Debug.LogWarningMessage(string.Format(CultureInfo.InvariantCulture, BadNumberText, column, text));
        }
    }
}
