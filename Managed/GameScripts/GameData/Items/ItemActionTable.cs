// The action buttons of the item window: per context, the actions offered for each item type.
using System.Collections.Generic;

namespace GameScripts.GameData.Items
{
    // The 25 actions of the item window; the button text of an action is text 200 + its value.
    public enum ItemAction
    {
        Action0, Action1, Action2, Action3, Action4, Action5, Action6, Action7, Action8, Action9,
        Action10, Action11, Action12, Action13, Action14, Action15, Action16, Action17, Action18, Action19,
        Action20, Action21, Action22, Action23, Action24
    }

    // Where the item window shows an item. None is the twelfth context, which nothing registers.
    public enum ItemActionContext
    {
        MainBag, EquippedMode1, EquippedMode3, Bag4, Growth, Gem0, Gem1, Attachment1, Attachment2,
        HiddenValue3, HiddenValue12, None
    }

    public class ItemActionTable
    {
        public const int ContextCount = 12;

        readonly Dictionary<int, ItemAction[]>[] maps = new Dictionary<int, ItemAction[]>[ContextCount];

        public ItemActionTable()
        {
            for (int i = 0; i < ContextCount; i++)
                maps[i] = new Dictionary<int, ItemAction[]>();
            var main = ItemActionContext.MainBag;
            Register(main, new[] { 101 }, 4);
            Register(main, new[] { 10 }, 2);
            Register(main, new[] { 20, 21, 22 }, 1, 2);
            Register(main, new[] { 30 }, 2);
            Register(main, new[] { 40, 41 }, 3, 2);
            Register(main, new[] { 42 }, 24, 2);
            Register(main, new[] { 50, 60 }, 4, 2);
            Register(main, new[] { 500 }, 3, 2);
            Register(main, new[] { 501, 502, 503 }, 4, 22);
            Register(main, new[] { 504 }, 2);
            Register(main, new[] { 505 }, 9, 2);
            Register(main, new[] { 506 }, 3, 2);
            Register(main, new[] { 508, 509, 510, 511, 512, 513 }, 4, 22);
            Register(main, new[] { 1000 }, 3, 22);
            Register(main, new[] { 600 }, 23, 2);
            Register(main, new[] { 601 }, 4, 2);
            Register(main, new[] { 701, 702, 703 }, 4, 22);
            Register(main, new[] { 1701, 1702, 1703 }, 4);
            Register(main, new[] { 800 }, 4, 22);
            Register(main, new[] { 1501, 1502, 1503, 1508, 1509, 1511, 1512, 1513 }, 4);
            Register(main, new[] { 1601, 1602, 1603, 1608, 1609, 1610, 1611, 1612 }, 4);
            Register(main, new[] { 1801 }, 4);
            Register(ItemActionContext.EquippedMode1, new[] { 20, 21, 22 }, 5);
            Register(ItemActionContext.EquippedMode3, new[] { 20, 21 }, 13);
            Register(ItemActionContext.Bag4, new[] { 100 }, 6, 7);
            Register(ItemActionContext.Growth, new[] { 100 }, 8);
            Register(ItemActionContext.Gem0, new[] { 507 }, 10, 11, 2);
            Register(ItemActionContext.Gem1, new[] { 507 }, 12);
            Register(ItemActionContext.Attachment1, new[] { 200 }, 14, 2);
            Register(ItemActionContext.Attachment2, new[] { 200 }, 15, 16, 17);
            Register(ItemActionContext.HiddenValue3, new[] { 30, 200, 503, 506, 507 }, 21, 19);
        }

        void Register(ItemActionContext context, int[] types, params int[] actions)
        {
            foreach (int type in types)
            {
                var list = new ItemAction[actions.Length];
                for (int i = 0; i < actions.Length; i++)
                    list[i] = (ItemAction)actions[i];
                Register(context, type, list);
            }
        }

        public void Register(ItemActionContext context, int itemType, ItemAction[] actions) { maps[(int)context][itemType] = actions; }

        // Null when the context registers nothing for the type.
        public ItemAction[] Lookup(ItemActionContext context, int itemType)
        {
            ItemAction[] actions;
            return maps[(int)context].TryGetValue(itemType, out actions) ? actions : null;
        }
    }
}
