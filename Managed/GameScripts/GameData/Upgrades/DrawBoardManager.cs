// The draw boards of the four draw kinds: the current kind (shared with the draw requests), each
// kind's two prices (one draw, all remaining draws) and their currency, reward pool and counter as the draw
// information gave them, the kind-4 icon name, and the revealed slots of each kind, kept in the
// hub's category index lists (0-based slot indexes). A draw result entry is the server's
// StructEggItemCount: slot number (from 1), item type, count and multiplier.
using System.Collections.Generic;
using GameScripts.GameState;

namespace GameScripts.GameData.Upgrades
{
    public class DrawKindInfo
    {
        public int singlePrice;
        public int allPrice;
        public bool paidInDiamonds;
        public List<int> poolItems = new List<int>();
        public int counter;
    }

    public class DrawBoardManager
    {
        public const int SinglePrice = 1;
        public const int AllPrice = 2;

        readonly Dictionary<int, DrawKindInfo> kinds = new Dictionary<int, DrawKindInfo>();
        public string iconName = "";

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static CategoryIndexLists Revealed { get { return Hub.categoryIndexLists; } }

        public int CurrentKind { get { return Revealed.currentKey; } }

        public void SetCurrentKind(int kind)
        {
            Revealed.currentKey = kind;
            Hub.keyedListModel.currentKey = kind;
        }

        public DrawKindInfo Info(int kind)
        {
            DrawKindInfo info;
            if (!kinds.TryGetValue(kind, out info))
                kinds[kind] = info = new DrawKindInfo();
            return info;
        }

        // Which 1: one draw; 2: all remaining draws; anything else 0.
        public int GetPrice(int which)
        {
            DrawKindInfo info = Info(CurrentKind);
            return which == SinglePrice ? info.singlePrice : which == AllPrice ? info.allPrice : 0;
        }

        public bool IsPaidInDiamonds() { return Info(CurrentKind).paidInDiamonds; }

        public List<int> GetPoolItems() { return Info(CurrentKind).poolItems; }

        public int GetKindCounter() { return Info(CurrentKind).counter; }

        public void MarkRevealed(int index, int kind) { Revealed.AddUnique(index, kind); }

        public List<int> GetRevealedOfCurrentKind() { return Revealed.GetCurrentList(); }

        public void ClearCurrentKindRevealed() { Revealed.ClearCurrentList(); }

        public void Clear()
        {
            kinds.Clear();
            iconName = "";
            Revealed.ResetLists();
        }

        // The draw information of the current kind (its arrival is the server's 12504).
        public void StoreDrawInfo(DrawKindInfo info, string kindIcon)
        {
            kinds[CurrentKind] = info;
            iconName = kindIcon ?? "";
        }

        // The server confirmed the current kind: its prices and pool from the draw table, which the
        // server charges and draws by. A kind the table lacks keeps what was stored.
        public void StoreDrawInfoOfCurrentKind()
        {
            string icon;
            DrawKindInfo info = DrawTables.Instance.Info(CurrentKind, out icon);
            if (info != null)
                StoreDrawInfo(info, icon);
        }

        // The counter delivered with the current kind's last draw result.
        public void StoreCounter(int counter) { Info(CurrentKind).counter = counter; }
    }
}
