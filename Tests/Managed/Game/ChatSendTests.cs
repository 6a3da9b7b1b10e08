// Sending from the chat window to the test server: world and union chat, the refusals (no union, a
// message to oneself, no target name), private chat's body and target, the name popup's requests and
// the private bar's friend request.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Chat;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class ChatSendTests
    {
        ChatBench chat;
        BenchServer server;
        ChatWindow window;
        readonly List<string> notices = new List<string>();
        readonly List<int> texts = new List<int>();

        [SetUp]
        public void Open()
        {
            chat = new ChatBench();
            server = chat.bench.StartServer();
            server.Connect();
            window = chat.Window();
            notices.Clear();
            texts.Clear();
            ChatBench.Hub.NoticeFallback += (code, text, kind) => notices.Add(kind + ":" + text);
            ChatBench.Hub.TextMessage += (id, text, kind) => texts.Add(id);
            FixtureTexts.SetRow(ChatWindow.EmptyMessageTextId, "T" + ChatWindow.EmptyMessageTextId, GameEventHub.GeneralBit);
        }

        [TearDown]
        public void Close()
        {
            server.Dispose();
            chat.Dispose();
        }

        void Type(int channel, string text)
        {
            if (channel == 1)
                window.SelectWorld();
            else
                window.SelectUnion();
            TypedText.Set(window.inputText, text);
        }

        // A world message sent last: every request before it has arrived once it has.
        List<BenchRequest> RequestsUpToAMarker()
        {
            Type(1, "marker");
            window.Send();
            server.WaitFor(10113, 1);
            return server.Requests();
        }

        [Test]
        public void WorldChatSendsTheTypedTextAndEmptiesTheInput()
        {
            Type(1, "hello world");
            window.Send();
            Assert.AreEqual("hello world", server.WaitFor(10113, 1)[0].Field(1));
            Assert.AreEqual("", window.inputText.GetText());
        }

        [TestCase(1, "")]
        [TestCase(1, "   ")]
        [TestCase(3, "")]
        public void AnEmptyMessageIsToldAndNotSent(int channel, string text)
        {
            if (channel == 3)
            {
                window.SelectPrivate();
                window.privateBar.SetTarget("Mira");
                TypedText.Set(window.privateBar.messageInput, text);
            }
            else
                Type(channel, text);
            window.Send();
            Assert.AreEqual(new[] { ChatWindow.EmptyMessageTextId }, texts.ToArray());
            List<BenchRequest> sent = RequestsUpToAMarker();
            Assert.AreEqual(1, sent.FindAll(request => request.id == 10113).Count, "only the marker");
            Assert.AreEqual(0, sent.FindAll(request => request.id == 10115).Count);
        }

        [Test]
        public void UnionChatWithoutAUnionShowsItsNoticeAndSendsNothing()
        {
            Type(2, "");
            window.Send();
            Assert.IsEmpty(notices, "an empty input is no union message");
            Assert.AreEqual(new[] { ChatWindow.EmptyMessageTextId }, texts.ToArray(), "the player is told to type one");
            Type(2, "hello union");
            window.Send();
            Assert.AreEqual(new[] { "4:" }, notices.ToArray());
            ChatBench.Hub.unionModel.unionId = 5;
            Type(2, "now with one");
            window.Send();
            Assert.AreEqual("now with one", server.WaitFor(10114, 1)[0].Field(1));
            Assert.AreEqual(1, RequestsUpToAMarker().FindAll(request => request.id == 10114).Count);
        }

        [Test]
        public void PrivateChatSendsBodyThenTargetAndRefusesOneselfAndNoTarget()
        {
            FixtureTexts.SetRow(28, "T28", 2);
            window.SelectPrivate();
            window.privateBar.SetTarget(ChatBench.OwnName);
            TypedText.Set(window.privateBar.messageInput, "to me");
            window.Send();
            Assert.AreEqual(new[] { 28 }, texts.ToArray());
            Assert.AreEqual("to me", window.privateBar.GetMessage(), "the inputs stay");

            window.privateBar.SetTarget("");
            window.Send();
            Assert.IsNotNull(window.SearchComponentInChildren<ToastPopup>(), "no target: the notice");

            window.privateBar.SetTarget("Mira");
            TypedText.Set(window.privateBar.messageInput, "psst");
            window.Send();
            BenchRequest sent = server.WaitFor(10115, 1)[0];
            Assert.AreEqual(new[] { "psst", "Mira" }, new[] { sent.Field(1), sent.Field(2) });
            Assert.AreEqual("", window.privateBar.GetMessage());
            Assert.AreEqual(1, RequestsUpToAMarker().FindAll(request => request.id == 10115).Count, "only the last was sent");
        }

        [Test]
        public void TheNamePopupOffersAFriendRequestDetailsAndPrivateChat()
        {
            ChatBench.Add(1, "hi", 42, "Mira");
            window.ShowChannel(1);
            ChatLine line = window.content.transform.GetChild(0).GetComponent<ChatLine>();
            line.OnNameClick(line.nameLabel.GameObjectGetter());
            var popup = window.namePopup.GetComponent<ChatNamePopup>();
            popup.OnFriendRequest();
            Assert.AreEqual("Mira", server.WaitFor(11006, 1)[0].Field(1));
            Assert.IsFalse(window.namePopup.activeSelf);

            line.OnNameClick(line.nameLabel.GameObjectGetter());
            popup.OnPlayerDetails();
            Assert.AreEqual("42", server.WaitFor(12402, 1)[0].Field(1));

            line.OnNameClick(line.nameLabel.GameObjectGetter());
            popup.OnPrivateChat();
            Assert.AreEqual(3, window.sendChannel);
            Assert.AreEqual("Mira", window.privateBar.GetTarget());
            Assert.IsTrue(window.privateBar.GameObjectGetter().activeSelf);
            Assert.IsFalse(window.inputText.GameObjectGetter().activeSelf);
        }

        [Test]
        public void OwnDetailsAreNotAskedFor()
        {
            ChatWindow.RequestPlayerDetail((int)ChatBench.OwnId, 0);
            Assert.AreEqual(0, RequestsUpToAMarker().FindAll(request => request.id == 12402).Count);
        }

        [Test]
        public void ThePrivateBarsFriendRequestNamesTheTarget()
        {
            window.SelectPrivate();
            window.privateBar.SetTarget("Oswin");
            window.privateBar.OnAddFriend();
            Assert.AreEqual("Oswin", server.WaitFor(11006, 1)[0].Field(1));
            Assert.IsFalse(window.privateBar.GameObjectGetter().activeSelf);
        }
    }
}
