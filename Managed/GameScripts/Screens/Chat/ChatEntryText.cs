// What one chat history entry shows on a chat line, the same in the window and the ticker: a system
// text (channel 0), a world or union message after "text 32" with the sender's name and a body opened
// in the colour of the sender's rank, or a private message after text 30 (received, the sender's
// name and id) or 31 (sent, the receiver's). Names are players' own: their markup is escaped.
using GameScripts.GameState;
using GameScripts.Net;
using socket_struct;

namespace GameScripts.Screens.Chat
{
    public struct ChatLineArgs
    {
        public string prefix;
        public string body;
        public int channel;
        public string name;
        public long id;
        public string extraTag;

        public float SetUp(ChatLine line) { return line.Setup(prefix, body, channel, name, (int)id, (int)(id >> 32), extraTag); }
    }

    public static class ChatEntryText
    {
        public const int SystemChannel = 0;
        public const int PrivateChannel = 3;
        public const int ChannelTextId = MsgDispatcher.ChannelTextId;
        public const int PrivateFromTextId = MsgDispatcher.PrivateFromTextId;
        public const int PrivateToTextId = MsgDispatcher.PrivateToTextId;

        // False for channels the chat does not show (4 and above).
        public static bool Describe(SocketStruct213 message, out ChatLineArgs args)
        {
            args = new ChatLineArgs { body = message.Field2 ?? "", channel = message.Field7, prefix = "", name = "", id = -1, extraTag = "" };
            switch (message.Field7)
            {
                case SystemChannel:
                    return true;
                case 1:
                case 2:
                    args.prefix = Format(ChannelTextId, message.Field3);
                    args.name = message.Field3 ?? "";
                    args.id = message.Field1;
                    args.extraTag = RankTag(message.Field4);
                    return true;
                case PrivateChannel:
                    bool received = !GameEventHub.IsOwnId(message.Field1);
                    args.name = (received ? message.Field3 : message.Field6) ?? "";
                    args.id = received ? message.Field1 : message.Field5;
                    args.prefix = Format(received ? PrivateFromTextId : PrivateToTextId, args.name);
                    return true;
                default:
                    return false;
            }
        }

        // The opening colour tag of the rank's colour; none for the table's "no tag" cell or a rank
        // without its row (an empty tag would show as text).
        public static string RankTag(int rank)
        {
            string tag = ChatRankColumns.TagOfRank(rank);
            return tag.Length > 0 && tag != ChatTextFormatter.SecondFill ? ChatTextFormatter.OpenTag(tag) : "";
        }

        // The texts name the body too (the chat's text messages fill both): the prefix is the text
        // with an empty body, where one argument alone would leave the pattern unformatted.
        static string Format(int textId, string name)
        {
            string pattern = GameEventHub.GetTextOrEmpty(textId) ?? "";
            return GameEventHub.FormatOrRaw(pattern, new object[] { TextMarkup.Escape(name ?? ""), "" });
        }
    }
}
