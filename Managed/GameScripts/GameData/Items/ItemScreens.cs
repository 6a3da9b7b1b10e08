// What the item actions need of the game's screens and their state: the confirmation dialog, the
// item use window, the item upgrade panel, the windows that take an item for an operation, the item events, the use state
// of items 600 and 601 and the slot records behind actions 6 and 8. The scene's screens serve them
// (SceneItemScreens, installed by ScreenServices); tests put their own in place.
using System;

namespace GameScripts.GameData.Items
{
    public interface IItemScreens
    {
        // Actions 2 and 7: a confirmation of the message; the callback is bound to the item.
        void ShowConfirm(string message, Action callback);
        // Items of types 40 and 41: the use window with a callback bound to the item.
        void ShowUseWindow(Action callback);
        // Items of types 40 and 41 with an upgrade recipe: the item upgrade panel opened, which the
        // item picked is told to next; false when there is none to open.
        bool OpenItemUpgrade();
        // Actions 10, 11 and 13 hand the item over to their window.
        void HandOver(ItemAction action, ClientItem item);
        // Event 1 has no argument (actions 13 and 15), event 2 carries 2 (action 16) or 1 (action 18).
        void RaiseItemEvent(int eventNumber, int argument);
        // The use state of items 600 and 601 (0: not now; 1: ApplyUseState(10)).
        int GetUseState();
        void ApplyUseState(int value);
        // The value of the slot record that holds the item (actions 6 and 8); false without one.
        bool TryGetSlotRecord(ClientItem item, out int value);
        // A confirmed action 2 or 7.
        void OnConfirmed(ItemAction action, ClientItem item);
    }

    public static class ItemScreens
    {
        public static IItemScreens current;
    }
}
