// Between the dispatcher and the game for two server messages: the first is passed straight on to
// the hub's event for it, the second is kept as the latest copy and announced to its panel, which
// reads it back through the hub. The hub empties the kept message's list when it resets.
using System.Collections;
using System.Reflection;
using TarnuEngine;
using UIKit;

namespace GameScripts.GameState
{
    public class HubMessageSlot
    {
        public const string PanelObjectName = "SlotMessagePanel";
        // The contracts hold their fields in declaration order; the kept message's list is its first.
        const string ListFieldName = "Field1";

        public object message;

        public void Forward(object received) { GameEventHub.RaiseSlotMessageForwarded(received); }

        public void Store(object received)
        {
            message = received;
            GameObject panel = GameObject.Find(PanelObjectName);
            if (panel == null)
                return;
            foreach (MonoBehaviour script in panel.ComponentsOfType<MonoBehaviour>())
            {
                var refreshable = script as IRefreshablePage;
                if (refreshable != null)
                    refreshable.RefreshContent();
            }
        }

        public object Get() { return message; }

        public void ClearList()
        {
            if (message == null)
                return;
            IList list = FirstList(message);
            if (list != null)
                list.Clear();
        }

        static IList FirstList(object contract)
        {
            const BindingFlags Members = BindingFlags.Public | BindingFlags.Instance;
            PropertyInfo property = contract.GetType().GetProperty(ListFieldName, Members);
            if (property != null)
                return property.GetValue(contract, null) as IList;
            FieldInfo field = contract.GetType().GetField(ListFieldName, Members);
            return field != null ? field.GetValue(contract) as IList : null;
        }
    }
}
