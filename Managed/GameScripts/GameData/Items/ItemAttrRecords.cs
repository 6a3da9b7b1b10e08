// The attribute records of items: each reads the three attribute slots of one table row (type,
// base value, growth per level) into a list of entries and recomputes the values for a level.
using System.Collections.Generic;
using System.Text;
using GameScripts.Tables;

namespace GameScripts.GameData.Items
{
    // One list of attribute entries over a row's slot columns: the type column of each slot and the
    // (base, growth, unused) value columns.
    public sealed class ItemAttrList
    {
        public readonly List<ItemAttr> entries;
        readonly int[,] valueColumns;
        ExlRow_kx row;

        public ItemAttrList(int slotCount, int[,] valueColumns)
        {
            entries = new List<ItemAttr>(slotCount);
            this.valueColumns = valueColumns;
        }

        // Appends an entry for every slot whose type cell is not -1; later slots keep their numbers.
        public void Fill(ExlRow_kx source, int[] typeColumns, int slotCount)
        {
            row = source;
            if (row == null)
                return;
            for (int i = 0; i < slotCount; i++)
            {
                int type = (int)row.GetCell(typeColumns[i]);
                if (type != -1)
                    entries.Add(new ItemAttr(type, i));
            }
        }

        // value := base + factor x growth for every entry.
        public void ApplyFactor(int factor)
        {
            for (int i = 0; i < entries.Count; i++)
            {
                ItemAttr entry = entries[i];
                int baseValue = (int)row.GetCell(valueColumns[entry.slot, 0]);
                int growth = (int)row.GetCell(valueColumns[entry.slot, 1]);
                entry.value = baseValue + factor * growth;
            }
        }

        public void AppendTexts(StringBuilder text, bool percentAware)
        {
            for (int i = 0; i < entries.Count; i++)
                text.Append(percentAware ? entries[i].GetText() : entries[i].GetPlainText());
        }
    }

    // A record of one list over the row of the item id: equipment and gem attributes.
    public abstract class SingleListAttrRecord : ExlRecord
    {
        public readonly ItemAttrList attrs;

        protected SingleListAttrRecord(int id, ExlTable table, int slotCount, int[] typeColumns, int[,] valueColumns)
        {
            attrs = new ItemAttrList(slotCount, valueColumns);
            Load(id, table);
            attrs.Fill(row, typeColumns, slotCount);
        }

        public List<ItemAttr> GetAttrs() { return attrs.entries; }
        public void ApplyLevel(int level) { attrs.ApplyFactor(level); }
    }

    public class EquipAttrRecord : SingleListAttrRecord
    {
        public EquipAttrRecord(int id)
            : base(id, ItemTables.EquipAttributes, ExlColumnIndex008.attrCount, ExlColumnIndex008.attr, ExlColumnIndex008.grid) {}

        public int GetCostIndex() { return (int)GetCell(ItemTables.EquipCostIndexColumn); }
        public string GetLabel() { return (string)GetCell(ExlColumnIndex008.column2); }
        public string GetText() { var text = new StringBuilder(); attrs.AppendTexts(text, true); return text.ToString(); }
        public static bool ExistsInTable(int id) { return ItemTables.EquipAttributes.HasRow(id); }
        public static int LevelValue(int baseValue, int growth, int level) { return baseValue + growth * level; }
    }

    public class GemAttrRecord : SingleListAttrRecord
    {
        public GemAttrRecord(int id)
            : base(id, ItemTables.GemAttributes, ExlColumnIndex009.attrCount, ExlColumnIndex009.attr, ExlColumnIndex009.grid) {}

        public string GetText() { var text = new StringBuilder(); attrs.AppendTexts(text, false); return text.ToString(); }
        public static bool ExistsInTable(int id) { return ItemTables.GemAttributes.HasRow(id); }
        public static int LevelValue(int baseValue, int growth, int level) { return baseValue + growth * level; }
    }

    // The bonuses of a set of attachment items: the attachment row names its group, whose row holds
    // three lists of bonuses (for 2, 4 and 6 pieces of the set) and the group's name.
    public class AttachmentRecord : ExlRecord
    {
        public readonly ItemAttrList sixPiece;
        public readonly ItemAttrList twoPiece;
        public readonly ItemAttrList fourPiece;
        ExlRow_kx groupRow;

        public AttachmentRecord(int id)
        {
            int count = ExlColumnIndex059.attrCount;
            sixPiece = new ItemAttrList(count, ExlColumnIndex059.gridC);
            twoPiece = new ItemAttrList(count, ExlColumnIndex059.gridA);
            fourPiece = new ItemAttrList(count, ExlColumnIndex059.gridB);
            if (!Load(id, ItemTables.Attachments))
                return;
            groupRow = ItemTables.AttachmentGroups.GetRow((int)GetCell(ItemTables.AttachmentGroupColumn));
            twoPiece.Fill(groupRow, ExlColumnIndex059.attrA, count);
            fourPiece.Fill(groupRow, ExlColumnIndex059.attrB, count);
            sixPiece.Fill(groupRow, ExlColumnIndex059.attrC, count);
        }

        public List<ItemAttr> sixPieceAttrs { get { return sixPiece.entries; } }
        public List<ItemAttr> twoPieceAttrs { get { return twoPiece.entries; } }
        public List<ItemAttr> fourPieceAttrs { get { return fourPiece.entries; } }

        public string GetGroupName()
        {
            return groupRow != null ? (string)groupRow.GetCell(ExlColumnIndex059.groupName) ?? "" : "";
        }

        public void ApplyLevel(int level)
        {
            sixPiece.ApplyFactor(level);
            twoPiece.ApplyFactor(level);
            fourPiece.ApplyFactor(level);
        }

        public string GetText()
        {
            var text = new StringBuilder();
            twoPiece.AppendTexts(text, false);
            fourPiece.AppendTexts(text, false);
            sixPiece.AppendTexts(text, false);
            return text.ToString();
        }

        public static bool ExistsInTable(int id) { return ItemTables.Attachments.HasRow(id); }
        public static int LevelValue(int baseValue, int growth, int level) { return baseValue + growth * level; }
    }

    // The growth bonuses of a growth item: the first level adds no growth.
    public class GrowthRecord : ExlRecord
    {
        public readonly ItemAttrList attrs;

        public GrowthRecord() { attrs = new ItemAttrList(ExlColumnIndex038.attrCount, ExlColumnIndex038.grid); }

        public bool Load(int id)
        {
            bool found = Load(id, ItemTables.GrowthAttributes);
            attrs.Fill(row, ExlColumnIndex038.attr, ExlColumnIndex038.attrCount);
            return found;
        }

        public List<ItemAttr> GetAttrs() { return attrs.entries; }
        public void ApplyLevel(int level) { attrs.ApplyFactor(level - 1); }
        public string GetText() { var text = new StringBuilder(); attrs.AppendTexts(text, false); return text.ToString(); }

        public int GetGrowthBase() { return (int)GetCell(ExlColumnIndex038.growthBase); }
        public int GetMaxLevel() { return (int)GetCell(ExlColumnIndex038.maxLevel); }
        public int GetRankA() { return (int)GetCell(ExlColumnIndex038.rankA); }
        public int GetRankB() { return (int)GetCell(ExlColumnIndex038.rankB); }
        public string GetGrowthName() { return (string)GetCell(ExlColumnIndex038.growthName); }
        public string GetGrowthNote() { return (string)GetCell(ExlColumnIndex038.growthNote); }
        // The id cell in its text form, whatever its type.
        public string GetIdText() { return System.Convert.ToString(GetCell(ExlColumnIndex038.id), System.Globalization.CultureInfo.InvariantCulture); }

        public static int LevelValue(int baseValue, int growth, int level) { return baseValue + growth * (level - 1); }
    }
}
