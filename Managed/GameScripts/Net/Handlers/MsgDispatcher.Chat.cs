// A received chat line (10114): kept in the hub's chat log, and announced by channel: the world and
// group channels with text 32, a private line with text 30 (from another player) or 31 (one's own,
// naming the receiver). Names and texts are players' own: their markup is escaped.
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int ChannelTextId = 32;
        public const int PrivateFromTextId = 30;
        public const int PrivateToTextId = 31;
        public const int PrivateChannel = 3;

        [MsgIds(10114)]
        void On10114(Message_kx message)
        {
            var line = message.GetBody<SocketStruct213>();
            GameEventHub hub = Hub;
            hub.AppendChatEntry(new ChatEntry { message = line });
            int channel = line.Field7;
            string text = TextMarkup.Escape(line.Field2);
            if (channel == 1 || channel == 2)
                GameEventHub.RaiseTextMessageFor(channel, ChannelTextId, new object[] { TextMarkup.Escape(line.Field3), text });
            else if (channel == PrivateChannel)
            {
                SocketStruct102 player = hub.Player;
                if (player == null || line.Field1 != player.Field1)
                    GameEventHub.RaiseTextMessageFor(PrivateChannel, PrivateFromTextId, new object[] { TextMarkup.Escape(line.Field3), text });
                else
                    GameEventHub.RaiseTextMessageFor(PrivateChannel, PrivateToTextId, new object[] { TextMarkup.Escape(line.Field6), text });
            }
        }
    }
}
