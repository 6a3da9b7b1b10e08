// The item workbench's answers: a composition done (10801: the first two materials go, the third and
// the previewed result stay), a gem set (10803), a gem taken out (10804) and a socket opened (10805).
// The socket answers mark the socket of the item in the item map open and store its gem; the event
// goes out also when the map does not hold the item, so the pages can still show the effect.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(10801)]
        void On10801(Message_kx message)
        {
            ItemWorkbench workbench = Hub.modelC;
            workbench.firstMaterial = null;
            workbench.secondMaterial = null;
            GameEventHub.RaiseSignal058();
        }

        // Equipment unique id, socket number, gem configuration id.
        [MsgIds(10803)]
        void On10803(Message_kx message)
        {
            var inlaid = message.GetBody<SocketStruct040>();
            SetSocket(inlaid.Field1, inlaid.Field2, (int)inlaid.Field3);
            GameEventHub.RaiseSignal060(inlaid.Field1, inlaid.Field3, inlaid.Field2);
        }

        [MsgIds(10804)]
        void On10804(Message_kx message)
        {
            var removed = message.GetBody<SocketStruct048>();
            SetSocket(removed.Field1, removed.Field2, 0);
            GameEventHub.RaiseSignal061(removed.Field1, removed.Field2);
        }

        [MsgIds(10805)]
        void On10805(Message_kx message)
        {
            var opened = message.GetBody<SocketStruct042>();
            SetSocket(opened.Field1, opened.Field2, null);
            GameEventHub.RaiseSignal059(opened.Field1, opened.Field2);
        }

        // Marks the socket open and, when a gem is given, stores it; nothing for an item or socket
        // that is not there.
        static void SetSocket(long itemId, int socketNumber, int? gem)
        {
            ClientItem item = ItemWorkbench.FindItem(itemId);
            int index = ItemWorkbench.FindSocketIndex(item, socketNumber);
            if (index < 0)
                return;
            item.enhance.sockets[index].isOpen = true;
            if (gem.HasValue)
                item.enhance.sockets[index].gemId = gem.Value;
        }
    }
}
