// The item screens' names for hub operations (HubNameMap.txt lists the events under their numbers):
// the item tip and item action events and the counters that the bag screens read.
using GameScripts.GameData.Items;
using TarnuEngine;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        // The bag-expansion counters of bag 0 (kind 3) and bag 2 (kind 11).
        public const int Bag0ExpansionCounter = 3;
        public const int Bag2ExpansionCounter = 11;

        public static void RaiseItemTip(GameObject sender, ClientItemSeed data, Vector3 position, float size) { RaiseSignal146(sender, data, position, size); }

        public static void RaiseItemAction(object item, int mode) { RaiseSignal127(item, mode); }

        // The player's counter of the kind; -1 when absent.
        public static int GetBagCounter(int kind) { return Hub.GetPlayerCount(kind); }
    }
}
