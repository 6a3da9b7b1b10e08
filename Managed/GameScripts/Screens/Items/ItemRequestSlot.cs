// One item with a number and a request button: in mode 0 the button asks the server for the item,
// in mode 1 it only reports the item's unique id in the log.
using System;
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Items
{
    public class ItemRequestSlot : MonoBehaviour
    {
        // Shown before a number the player's stat value does not reach.
        public const string ShortPrefix = "[FF0000]";
        public const string RequestLogText = "Item request for item ";
        public const string UniqueIdLogText = "Item request slot holds unique id ";

        public ItemSlot slotView;
        public UITextWidget label;
        [NonSerialized] public ClientItem item;
        public UIStateButton button;
        public int mode;

        // The item request by item id.
        public static Action<int> sendRequest = value => MsgSender.Send10218(value);

        public void Clear()
        {
            if (label != null)
                label.SetText(string.Empty);
            WidgetSetters.Enabled(button, false);
        }

        public void ShowItemId(int itemId)
        {
            var shown = new ClientItem();
            if (ItemTables.Items == null || !shown.Load(itemId))
                GameDataLog.Warning("Item request slot: item " + itemId.ToString(CultureInfo.InvariantCulture) + " has no row");
            ShowItem(shown);
        }

        public void ShowItem(ClientItem shown)
        {
            if (slotView != null)
                slotView.Show(shown);
            item = shown;
        }

        public void SetData(int itemId, int number, int newMode)
        {
            ShowItemId(itemId);
            var player = Singleton<GameEventHub>.instance.selfInfo as SocketStruct102;
            bool belowNumber = player != null && ContractFields.SelfStatValue(player) < number;
            SetLabel((belowNumber ? ShortPrefix : string.Empty) + number.ToString(CultureInfo.InvariantCulture));
            mode = newMode;
            WidgetSetters.Enabled(button, true);
        }

        public void SetItem(ClientItem shown, int number, int newMode)
        {
            ShowItem(shown);
            SetLabel(number.ToString(CultureInfo.InvariantCulture));
            mode = newMode;
        }

        void SetLabel(string text)
        {
            WidgetSetters.TextOrKeep(label, text);
        }

        // Mode 1 is read again after the request: only the log line of the unique id. An item
        // without a row is not requested.
        public void OnButton()
        {
            if (item == null)
                return;
            if (mode == RequestSlotModes.Request && item.IsBound)
            {
                GameDataLog.Info(RequestLogText + item.GetId().ToString(CultureInfo.InvariantCulture));
                sendRequest(item.GetId());
            }
            if (mode == RequestSlotModes.ReportUniqueId)
                GameDataLog.Info(UniqueIdLogText + item.uniqueId.ToString(CultureInfo.InvariantCulture));
        }
    }
}
