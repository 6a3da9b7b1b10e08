// Chat pushed by the test server on the four channels reaches the hub's history through the real
// dispatcher and shows in the window and the ticker; the world line's emoticon is drawn offscreen
// and read back over its code.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Screens.Chat;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class ChatEndToEndTests
    {
        public const int PushChat = 900113;

        static List<ChatLine> Lines(ChatWindow window)
        {
            var lines = new List<ChatLine>();
            foreach (Transform child in window.content.transform)
                lines.Add(child.GetComponent<ChatLine>());
            return lines;
        }

        static string Shown(ChatLine line)
        {
            string body = line.bodyGrid.TransformGetter().childCount > 0 ? line.bodyGrid.TransformGetter().GetChild(0).GetComponent<UITextWidget>().GetText() : "";
            return UIKitTools.StripColorSymbols(line.systemLabel.GetText() + "|" + line.nameLabel.GetText() + "|" + body);
        }

        [Test]
        public void PushedChatShowsInTheWindowAndTheTickerWithItsEmoticonDrawn()
        {
            using (var chat = new ChatBench())
            using (BenchServer server = chat.bench.StartServer())
            {
                // The chat texts announced as general text messages, as the game's table has them.
                foreach (int id in new[] { 30, 31, 32 })
                    FixtureTexts.SetRow(id, "T" + id + "|{0}", 2);
                GameObject chatRoot = chat.Load(ChatBench.ChatPath);
                var window = chatRoot.SearchComponentInChildren<ChatWindow>();
                var ticker = chat.Load(ChatBench.TickerPath).GetComponent<ChatTicker>();
                window.ShowChannel(0);
                server.Connect();
                server.Trigger(PushChat);
                Assert.IsTrue(server.Pump(() => ChatBench.Hub.chatLog.Count == 4), "four lines arrived");

                Assert.AreEqual(3, window.lineCount, "each announced line was added (system lines are not announced)");
                StringAssert.Contains("T30|Mira", Shown(ticker.lines[1]), "the ticker's newest line: the private message");
                StringAssert.Contains("union news", Shown(ticker.lines[0]));

                window.ShowChannel(0);
                List<ChatLine> lines = Lines(window);
                Assert.AreEqual(new[] { 0, 1, 2, 3 }, lines.ConvertAll(line => line.channel).ToArray());
                StringAssert.Contains("server restart soon", Shown(lines[0]));
                StringAssert.Contains("T32|Mira", Shown(lines[1]));
                StringAssert.Contains("T32|Oswin", Shown(lines[2]));
                StringAssert.Contains("T30|Mira", Shown(lines[3]));

                UIImageWidget sprite = lines[1].ComponentsInChildren<UIImageWidget>(true)[0];
                Assert.AreEqual("emo01", sprite.GetSpriteName());
                // The sprite's centre (it is anchored at its top left corner) moved to the world origin, the
                // middle of the offscreen surface.
                Vector3 centreOfSprite = sprite.TransformGetter().TransformPoint(new Vector3(0.5f, -0.5f, 0f));
                chatRoot.transform.PositionSetter(chatRoot.transform.PositionGetter() - centreOfSprite);
                window.clipPanel.Initialize();
                window.content.BroadcastMessage("Start", null, UIMessages.DontRequireReceiver);
                window.clipPanel.FrameUpdate();
                Camera camera = SurfacePixels.AddPixelCamera(chat.bench.Child("chat camera"));
                camera.Render();
                // The grin's face beside its mouth, 11 of its 32 pixels left of its centre (the window
                // draws at 0.8: 9 of 26), is yellow; below the sprite the window's ground shows.
                Assert.IsTrue(IsYellow(SurfacePixels.Read(128 - 10, 128)), "the grin's face over its code");
                Assert.IsFalse(IsYellow(SurfacePixels.Read(128 - 10, 128 + 30)), "the sprite is 30 units high");
            }
        }

        static bool IsYellow(byte[] pixel) { return pixel[0] > 200 && pixel[1] > 160 && pixel[2] < 110; }
    }
}
