// Makes a list entry's item the workbench's worked item: the selection marker comes up, the hub's
// workbench record takes the item's unique id and the target hears of it by message.
using GameScripts.GameData.Items;
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class ListSelection : MonoBehaviour
    {
        public const string DefaultMessage = "OnEquipmentPicked";
        public const int NoReceiverRequired = 1;

        public Component marker;
        // Handed over by the pick lists; these methods do not read it.
        public Object extraSetting;
        public Component messageTarget;
        public string messageName = DefaultMessage;
        public ItemHolder holder;
        public long pickedItemId;
        public int pickedConfigId;

        public void OnPress() { Apply(); }

        public void Apply()
        {
            ClientItem item = SelectedItem(this, marker, ref holder);
            if (item == null)
                return;
            pickedConfigId = item.GetId();
            pickedItemId = item.uniqueId;
            ItemWorkbench.Current.workedItemId = item.uniqueId;
            if (messageTarget != null)
                messageTarget.SendMessage(messageName, null, NoReceiverRequired);
        }

        // The marker shown (activated when it is not), then the item of the entry's holder; null
        // when the marker cannot be shown or the entry holds nothing.
        public static ClientItem SelectedItem(Component entry, Component marker, ref ItemHolder holder)
        {
            if (marker == null)
                return null;
            if (!marker.GameObjectGetter().activeSelf)
                marker.GameObjectGetter().SetActiveRecursively(true);
            if (!marker.GameObjectGetter().activeSelf)
                return null;
            if (holder == null)
                holder = entry.GetComponent<ItemHolder>();
            return holder != null ? holder.item : null;
        }
    }
}
