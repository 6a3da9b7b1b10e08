// The item upgrade panel's hub event: an item was picked for it (an ItemPick); raised by the data
// layer after it opened the panel.
using GameScripts.GameData.Items;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public event System.Action<object> ItemPicked;

        public void RaiseItemPicked(object pick)
        {
            System.Action<object> handlers = ItemPicked;
            if (handlers != null)
                handlers(pick);
        }
    }
}
