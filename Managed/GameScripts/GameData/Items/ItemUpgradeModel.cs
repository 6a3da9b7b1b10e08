// The recipe of an item upgrade: the picked item (kind 40 or 41) turns into the recipe's result
// with up to four materials. The item upgrade table has a row per item id (result, four material
// ids with their counts and labels); the main item is the owned stack of the item in the container
// the pick came from (a record with count 0 when none is there), the materials are counted in the
// main bag.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.GameData.Items
{
    public class ItemUpgradeModel
    {
        public const int MaterialSlots = 4;
        public const int ScrollKind = 40;
        public const int SatchelKind = 41;
        public const string TableAsset = "tables/item_upgrade";
        public const string ResultColumn = "result";
        public const string MaterialColumn = "material{0}";
        public const string NeedColumn = "need{0}";
        public const string LabelColumn = "label{0}";

        public static ExlTable table;
        static readonly NamedTables named = new NamedTables("Item upgrade");
        public static ExlTable Table { get { return named.Loaded(ref table, TableAsset); } }

        public ExlRow_kx recipe;
        public ClientItem mainItem;
        public int mainCount;
        public ClientItem[] materials = new ClientItem[MaterialSlots];
        public int[] ownedCounts = new int[MaterialSlots];
        public string[] labels = new string[MaterialSlots];
        public int[] needCounts = new int[MaterialSlots];
        public ClientItem resultItem;
        public int mode;
        public int itemId;

        static Inventory Bags { get { return Singleton<GameEventHub>.instance.inventory; } }

        public static bool HasRecipe(int id) { return Table != null && Table.GetRow(id) != null; }

        public void Select(int id, int origin)
        {
            Reset();
            itemId = id;
            var item = new ClientItem();
            if (!item.Init(id, 0, 0, "", true))
                return;
            mode = item.GetItemType();
            if (mode != ScrollKind && mode != SatchelKind)
                return;
            ExlRow_kx row = Table != null ? Table.GetRow(id) : null;
            if (row == null)
                return;
            recipe = row;
            Fill(origin);
        }

        // The recipe of the item selected last, counted again (its stack looked up at the origin).
        public void Reselect(int origin)
        {
            if (recipe != null)
                Fill(origin);
        }

        void Fill(int origin)
        {
            List<ClientItem> stacks = Bags != null ? Bags.FindItemsById(origin, itemId) : new List<ClientItem>();
            if (stacks.Count > 0)
            {
                mainItem = stacks[0];
                mainCount = stacks[0].valueA;
            }
            else
            {
                mainItem = new ClientItem();
                mainItem.Init(itemId, 0, 0, "", true);
                mainCount = 0;
            }
            for (int i = 0; i < MaterialSlots; i++)
            {
                int material = IntCell(MaterialColumn, i);
                materials[i] = null;
                ownedCounts[i] = 0;
                needCounts[i] = IntCell(NeedColumn, i);
                labels[i] = PlayerTables.Cell(Table, recipe, string.Format(LabelColumn, i + 1)) as string ?? "";
                var record = new ClientItem();
                if (material > 0 && record.Init(material, 0, 0, "", true))
                {
                    materials[i] = record;
                    ownedCounts[i] = Bags != null ? Bags.CountItemsById(material) : 0;
                }
            }
            resultItem = new ClientItem();
            if (!resultItem.Init(IntCell(ResultColumn, -1), 1, 0, "", true))
                resultItem = null;
        }

        int IntCell(string column, int slot)
        {
            object cell = PlayerTables.Cell(Table, recipe, slot < 0 ? column : string.Format(column, slot + 1));
            return cell is int ? (int)cell : 0;
        }

        public int NeedCount(int slot) { return slot >= 0 && slot < MaterialSlots ? needCounts[slot] : 0; }

        public bool CanUpgrade()
        {
            if (recipe == null || mainCount < 1)
                return false;
            for (int i = 0; i < MaterialSlots; i++)
                if (materials[i] != null && ownedCounts[i] < NeedCount(i))
                    return false;
            return true;
        }

        public void Reset()
        {
            recipe = null;
            mainItem = null;
            mainCount = 0;
            materials = new ClientItem[MaterialSlots];
            ownedCounts = new int[MaterialSlots];
            labels = new string[MaterialSlots];
            needCounts = new int[MaterialSlots];
            resultItem = null;
            mode = 0;
            itemId = 0;
        }
    }

    // Where an item was picked for the upgrade panel: the item and its origin (the container the
    // data layer looked in: 0 or 8).
    public class ItemPick
    {
        public ClientItem item;
        public int origin;

        public ItemPick(int origin, ClientItem item)
        {
            this.origin = origin;
            this.item = item;
        }
    }
}
