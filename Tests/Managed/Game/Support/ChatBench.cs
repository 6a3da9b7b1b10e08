// The chat's bench: the screen bench with the player (id 7, "Tester"), the chat texts the screens
// format with one name (30, 31, 32), an empty chat history, the emoticon codes of the sample atlas
// ("/e000" to "/e015"), and the chat prefabs made under the interface root.
//   using (var chat = new ChatBench()) { ChatWindow window = chat.Window(); ... }
using System;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Chat;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public sealed class ChatBench : IDisposable
    {
        public const long OwnId = 7;
        public const string OwnName = "Tester";
        public const string AtlasPath = "ui/chat/emoticon atlas";
        public const string ChatPath = "ui/chat/chat";
        public const string LinePath = "ui/chat/chat line";
        public const string TickerPath = "ui/chat/chat ticker";
        public const string InputBarPath = "ui/chat/chat input bar";
        public const string TickerBarPath = "ui/chat/ticker bar";
        public const string ServicePanelPath = "ui/chat/service panel";

        public readonly ScreenBench bench = new ScreenBench();

        public ChatBench()
        {
            foreach (int id in new[] { 30, 31, 32 })
                FixtureTexts.SetRow(id, "T" + id + "|{0}", 0);
            Hub.selfInfo = new SocketStruct102 { Field1 = OwnId, Field2 = OwnName };
            Hub.chatLog.Clear();
            Hub.unionModel.unionId = 0;
            Hub.serviceMessages.messages.Clear();
            ChatTextFormatter.Shared.Init(ScreenResources.LoadPrefab(AtlasPath).GetComponent<UISpriteAtlas>());
        }

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }

        public GameObject Load(string path) { return UIKitTools.AddChild(bench.root, ScreenResources.LoadPrefab(path)); }

        public ChatWindow Window() { return Load(ChatPath).SearchComponentInChildren<ChatWindow>(); }

        public ChatLine Line() { return Load(LinePath).GetComponent<ChatLine>(); }

        // A history entry as the server sends it.
        public static SocketStruct213 Add(int channel, string text, long sender = 0, string name = "", int rank = 0, long receiver = 0, string receiverName = "")
        {
            var message = new SocketStruct213 { Field1 = sender, Field2 = text, Field3 = name, Field4 = rank, Field5 = receiver, Field6 = receiverName, Field7 = channel };
            Hub.AppendChatEntry(new ChatEntry { message = message });
            return message;
        }

        public void Dispose()
        {
            Hub.selfInfo = null;
            Hub.chatLog.Clear();
            bench.Dispose();
        }
    }
}
