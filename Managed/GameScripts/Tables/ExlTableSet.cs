// Every configuration table of the game, one slot each (ExlTableList.txt), loaded at start-up by
// LoadAll, and the two text lookups. Held by Singleton<ExlTableSet>. The slots (configTable002 ...)
// and their static read accessors (ConfigTable002 ...) are generated from the list.
using System;
using GameScripts.Config;
using TarnuEngine;

namespace GameScripts.Tables
{
    public partial class ExlTableSet
    {
        // Slot 109 is never loaded.
        public const int LastLoadedSlot = 108;

        public ExlRowIndex rowIndex;

        // With strict set, the first slot that fails to load raises instead of being logged.
        public static bool strict;

        public ExlTableSet() { rowIndex = new ExlRowIndex(); }

        public static ExlRowIndex RowIndex { get { return Singleton<ExlTableSet>.instance.rowIndex; } }

        // Loads slots 1 to 108 in order, each on its own: a missing asset or an unreadable table
        // leaves its slot null (logged with its number and asset name) and loading goes on. Then
        // the column-index classes resolve against the loaded tables and the row index is rebuilt.
        public void LoadAll()
        {
            LoadMessageTable();
            for (int number = 2; number <= LastLoadedSlot; number++)
                SetSlot(number, LoadSlot(number));
            ExlColumnIndexes.ResolveAll();
            rowIndex.Build();
        }

        public void LoadMessageTable() { messageTable = LoadSlot(1); }

        ExlTable LoadSlot(int number)
        {
            string assetName = AssetNames[number];
            try
            {
                ExlTable table = LoadTableByName(assetName);
                if (table == null)
                    Fail(number, assetName, "no table asset");
                return table;
            }
            catch (Exception e)
            {
                if (strict)
                    throw;
                Fail(number, assetName, e.Message);
                return null;
            }
        }

        static void Fail(int number, string assetName, string reason)
        {
            string message = "Table No. " + number + " (" + assetName + ") is not loaded: " + reason;
            if (strict)
                throw new InvalidOperationException(message);
            ExlTableLog.Warning(message);
        }

        // The table of the asset stored under the name; null when there is none or it is no table asset.
        public ExlTable LoadTableByName(string assetName)
        {
            ExlTableAsset asset = Singleton<AssetSource>.instance.Load(assetName) as ExlTableAsset;
            if (asset == null)
                return null;
            return asset.LoadTable();
        }

        public static string GetText(int textId) { return LookupText(textId); }

        // The text, or fallback when the row is absent or the tables are not loaded.
        public static string GetTextOr(int textId, string fallback)
        {
            return (MessageTable != null ? LookupText(textId) : null) ?? fallback;
        }

        // Null for an absent row; a number in the text cell is an invalid cast.
        public static string LookupText(int textId)
        {
            return (string)MessageTable.GetCell(textId, ExlColumnIndex001.messageText);
        }

        // Always column position 1, whatever the table's column names.
        public static string GetSecondaryText(int id)
        {
            return (string)SecondaryTextTable.GetCell(id, 1);
        }
    }
}
