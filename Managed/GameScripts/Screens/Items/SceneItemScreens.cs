// The item actions' calls into the scene: the confirmation dialog and the item use window found by
// their object names, the item upgrade panel opened on the window stack; the rest is recorded for
// the screens that take it over.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.GameData.Items;
using GameScripts.Screens.Windows;
using GameScripts.Screens.Workbench;
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public class SceneItemScreens : IItemScreens
    {
        public readonly List<KeyValuePair<ItemAction, ClientItem>> handedOver = new List<KeyValuePair<ItemAction, ClientItem>>();
        public readonly List<long> slotRecords = new List<long>();
        public int useState;
        public int appliedUseState;
        public event Action<int, int> ItemEvent;

        public void ShowConfirm(string message, Action callback)
        {
            ConfirmDialog dialog = NamedObjects.Component<ConfirmDialog>(ConfirmDialog.ObjectName);
            if (dialog != null)
                dialog.Show(message, callback);
        }

        public void ShowUseWindow(Action callback)
        {
            ItemUseWindow window = NamedObjects.Component<ItemUseWindow>(ItemUseWindow.ObjectName);
            if (window != null)
                window.Show(callback);
        }

        // Through the interface root's window stack, in place of the windows open.
        public bool OpenItemUpgrade()
        {
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack == null)
                return false;
            stack.OpenWindow(ItemUpgradePanel.PrefabPath);
            return GameObject.Find(MaterialRow.PanelRootName) != null;
        }

        // Recorded, and announced to the window that takes it.
        public void HandOver(ItemAction action, ClientItem item)
        {
            handedOver.Add(new KeyValuePair<ItemAction, ClientItem>(action, item));
            Singleton<GameEventHub>.instance.RaiseItemHandedOver(action, item);
        }

        public void RaiseItemEvent(int eventNumber, int argument)
        {
            if (ItemEvent != null)
                ItemEvent(eventNumber, argument);
        }

        public int GetUseState() { return useState; }
        public void ApplyUseState(int value) { appliedUseState = value; }

        // The slot record's value is the record's index in the list of unique ids.
        public bool TryGetSlotRecord(ClientItem item, out int value)
        {
            value = slotRecords.IndexOf(item.uniqueId);
            return value >= 0;
        }

        // A confirmed action 2 sells the whole stack; action 7 is handed over.
        public void OnConfirmed(ItemAction action, ClientItem item)
        {
            if (action == ItemAction.Action2)
                MsgSender.Send10214(item.uniqueId, item.valueA);
            else
                HandOver(action, item);
        }
    }
}
