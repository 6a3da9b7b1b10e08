// The hub's records of the upgrade, tier, growth and draw screens, and the events that announce
// their changes. The handlers run on the main thread; each Raise calls the subscribers in the order
// they were added.
using System;
using System.Collections.Generic;
using GameScripts.GameData.Upgrades;

namespace GameScripts.GameState
{
    // The player's standing on the tier ladder (rank value and tier count), the count of pending
    // upgrades shown beside the upgrade lists, and the third tab's page record.
    public class UpgradeProgress
    {
        public int rankValue;
        public int tierCount;
        public int pendingCount;
        public int pageValueA, pageValueB, pageValueC;
        public bool pageDone;
    }

    public partial class GameEventHub
    {
        UpgradeEntryManager upgradeEntryManagerMade;
        public UpgradeEntryManager upgradeEntryManager { get { return Made(ref upgradeEntryManagerMade); } set { upgradeEntryManagerMade = value; } }
        UpgradeProgress upgradeProgressMade;
        public UpgradeProgress upgradeProgress { get { return Made(ref upgradeProgressMade); } set { upgradeProgressMade = value; } }
        GrowthBoardRecord growthRecordMade;
        public GrowthBoardRecord growthRecord { get { return Made(ref growthRecordMade); } set { growthRecordMade = value; } }
        DrawBoardManager drawBoardManagerMade;
        public DrawBoardManager drawBoardManager { get { return Made(ref drawBoardManagerMade); } set { drawBoardManagerMade = value; } }
        // Written by the next tier panel as the inverse of its shown flag.
        public static bool tierPanelHidden;

        public event Action<int> UpgradeEntryChanged, UpgradeEntryApplied;
        public event Action<TierListMessage> TierListReceived;
        public event Action GrowthBoardState, GrowthStockAdded, GrowthPageTop;
        public event Action<int> GrowthSlotOpened, GrowthSlotCleared, GrowthPageChanged;
        public event Action<int, int> GrowthPlaced;
        public event Action<int, int, int> GrowthCollected;
        // The draw results (12502), the draw entrance's information (12505), the arrival of a draw
        // kind's information (12504) and the board turned face down (12503) are the hub's
        // EggItemCountsReceived, StringKeyValueListReceived, Signal204 and DrawBoardReset.
        public event Action DrawBoardCleared;

        public static GameEventHub Instance { get { return Singleton<GameEventHub>.instance; } }

        public void RaiseUpgradeEntryChanged(int id) { Raise(UpgradeEntryChanged, id); }
        public void RaiseUpgradeEntryApplied(int id) { Raise(UpgradeEntryApplied, id); }

        public void RaiseTierListReceived(TierListMessage message)
        {
            Action<TierListMessage> handlers = TierListReceived;
            if (handlers != null)
                handlers(message);
        }

        public void RaiseGrowthBoardState() { Raise(GrowthBoardState); }
        public void RaiseGrowthStockAdded() { Raise(GrowthStockAdded); }
        public void RaiseGrowthPageTop() { Raise(GrowthPageTop); }
        public void RaiseGrowthSlotOpened(int n) { Raise(GrowthSlotOpened, n); }
        public void RaiseGrowthSlotCleared(int index) { Raise(GrowthSlotCleared, index); }
        public void RaiseGrowthPageChanged(int page) { Raise(GrowthPageChanged, page); }

        public void RaiseGrowthPlaced(int kind, int index)
        {
            Action<int, int> handlers = GrowthPlaced;
            if (handlers != null)
                handlers(kind, index);
        }

        public void RaiseGrowthCollected(int kind, int value, int index)
        {
            Action<int, int, int> handlers = GrowthCollected;
            if (handlers != null)
                handlers(kind, value, index);
        }

        public void RaiseDrawBoardCleared() { Raise(DrawBoardCleared); }

        static void Raise(Action<int> handlers, int value)
        {
            if (handlers != null)
                handlers(value);
        }
    }
}
