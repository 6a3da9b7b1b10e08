// The service ticker's two timers, the hub's store of service messages, and the service panel from
// the sample prefab against the test server: sending (12001), refusals, opening a message (12002)
// and the unread badge.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Service;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    public class UnreadBadge : MonoBehaviour
    {
        public readonly List<int> received = new List<int>();
        public void OnServiceUnread(int unread) { received.Add(unread); }
    }

    [TestFixture]
    public class ServiceMessageTests
    {
        static ServiceMessage Message(int id, int read)
        {
            return new ServiceMessage { id = id, read = read, title = "title " + id, summary = "summary " + id, answer = "answer " + id };
        }

        [Test]
        public void TheTickerFlushesAfterMoreThanTwoSecondsAndChecksAfterMoreThanThirty()
        {
            using (var chat = new ChatBench())
            {
                ExpiringItemWatch watch = ChatBench.Hub.expiringItemWatch;
                var shown = new List<string>();
                watch.showDialog = (text, parent) => shown.Add(text);
                var ticker = chat.bench.Child("ticker").AddComponentOfType<ServiceTicker>();
                watch.expiredReports.Add(new ExpiredReport(1001, 1));
                ticker.Step(2.0f);
                Assert.IsEmpty(shown, "exactly 2 s does not fire");
                ticker.Step(0.01f);
                Assert.AreEqual(1, shown.Count);
                Assert.AreEqual(0f, ticker.noticeTimer);

                watch.expiredReports.Add(new ExpiredReport(1001, 1));
                ticker.Step(5f);
                Assert.AreEqual(2, shown.Count, "a long frame flushes once");
                Assert.AreEqual(0f, ticker.noticeTimer, "the time beyond is dropped");

                watch.expiredItems = null;
                ticker.expiryTimer = 30f;
                ticker.Step(0f);
                Assert.IsNull(watch.expiredItems, "exactly 30 s does not check");
                ticker.Step(0.01f);
                Assert.IsNotNull(watch.expiredItems);
                Assert.AreEqual(0f, ticker.expiryTimer);
            }
        }

        [Test]
        public void TheStoreKeepsTheNewestTen()
        {
            using (new ChatBench())
            {
                int changes = 0;
                ChatBench.Hub.ServiceMessagesChanged += () => changes++;
                for (int id = 1; id <= 11; id++)
                    ChatBench.Hub.ReceiveServiceMessage(Message(id, 0));
                List<ServiceMessage> kept = ChatBench.Hub.serviceMessages.messages;
                Assert.AreEqual(10, kept.Count);
                Assert.AreEqual(new[] { 11, 2 }, new[] { kept[0].id, kept[9].id });
                Assert.AreEqual(11, changes);
                var list = new List<ServiceMessage>();
                for (int id = 1; id <= 12; id++)
                    list.Add(Message(id, 1));
                ChatBench.Hub.ReceiveServiceMessages(list);
                Assert.AreEqual(10, kept.Count);
                Assert.AreEqual(1, kept[0].id);
            }
        }

        sealed class Panel : System.IDisposable
        {
            public readonly ChatBench chat = new ChatBench();
            public readonly BenchServer server;
            public readonly ServiceMessagePanel panel;
            public readonly UnreadBadge badge;

            public Panel(params ServiceMessage[] messages)
            {
                server = chat.bench.StartServer();
                server.Connect();
                foreach (ServiceMessage message in messages)
                    ChatBench.Hub.serviceMessages.messages.Add(message);
                badge = chat.bench.Child(ServiceMessagePanel.BadgeObjectName).AddComponentOfType<UnreadBadge>();
                panel = chat.Load(ChatBench.ServicePanelPath).GetComponent<ServiceMessagePanel>();
                panel.SetUp();
            }

            public GameObject Row(int index) { return panel.listGrid.transform.GetChild(index).GameObjectGetter(); }

            // A read request for id 0 sent last: every request before it has arrived once it has.
            public List<BenchRequest> RequestsUpToAMarker()
            {
                GameScripts.Net.MsgSender.Send12002(0);
                server.Pump(() => server.Requests().Exists(request => request.id == 12002 && request.Field(1) == null));
                return server.Requests();
            }

            public void Dispose()
            {
                server.Dispose();
                chat.Dispose();
            }
        }

        [Test]
        public void OpeningAnUnreadMessageTellsTheServerAndTheBadge()
        {
            using (var bench = new Panel(Message(5, 0), Message(6, 0), Message(7, 1)))
            {
                Assert.AreEqual("3", bench.panel.countLabel.GetText());
                Assert.AreEqual("0/90", bench.panel.lengthLabel.GetText());
                Assert.AreEqual(ServiceMessagePanel.ReadSprite, bench.Row(2).GetComponent<ServiceMessageRow>().stateIcon.GetSpriteName());

                bench.panel.OnRowPressed(bench.Row(0));
                Assert.AreEqual("5", bench.server.WaitFor(12002, 1)[0].Field(1));
                Assert.AreEqual(new[] { 1 }, bench.badge.received.ToArray(), "message 6 is still unread");
                var detail = bench.panel.detailPage.GetComponent<ServiceMessageRow>();
                Assert.AreEqual(new[] { "title 5", "answer 5" }, new[] { detail.detailTitleLabel.GetText(), detail.detailAnswerLabel.GetText() });
                Assert.AreEqual(new Vector3(0, 0, -15), bench.panel.detailPage.transform.LocalPositionGetter());
                Assert.AreEqual(new Vector3(-1480, 0, -15), bench.panel.listPage.transform.LocalPositionGetter());

                bench.panel.OnRowPressed(bench.Row(2));
                bench.panel.OnRowPressed(bench.Row(0));
                bench.panel.OnRowPressed(bench.Row(1));
                Assert.AreEqual(new[] { 1, 1, 1, 0 }, bench.badge.received.ToArray(), "all read: 0");
                List<BenchRequest> reads = bench.RequestsUpToAMarker().FindAll(request => request.id == 12002 && request.Field(1) != null);
                Assert.AreEqual(new[] { "5", "6" }, reads.ConvertAll(request => request.Field(1)).ToArray(), "read messages send nothing");
            }
        }

        [Test]
        public void SendingCarriesKindTextAndSecondTextAndRefusesEmptyAndLongTexts()
        {
            using (var bench = new Panel())
            {
                var texts = new List<int>();
                FixtureTexts.SetRow(9404, "T9404", 2);
                FixtureTexts.SetRow(9405, "T9405", 2);
                ChatBench.Hub.TextMessage += (id, text, kind) => texts.Add(id);
                bench.panel.Send();
                Assert.AreEqual(new[] { 9404 }, texts.ToArray());

                bench.panel.contentInput.SetText(new string('x', 91));
                bench.panel.Send();
                Assert.AreEqual(new[] { 9404, 9405 }, texts.ToArray(), "91 characters are refused");
                bench.panel.StartCounting();
                bench.panel.UpdateLengthCounter();
                Assert.AreEqual("90/90", bench.panel.lengthLabel.GetText());
                bench.panel.contentInput.SetText(new string('x', 89) + "\n\n");
                bench.panel.UpdateLengthCounter();
                Assert.AreEqual("89/90", bench.panel.lengthLabel.GetText(), "line breaks do not count");

                bench.panel.GetComponent<ServiceMessagePanel>().kindToggles[1].Apply();
                Assert.AreEqual(2, bench.panel.kind);
                bench.panel.contentInput.SetText("help please");
                bench.panel.extraInput.SetText("second");
                bench.panel.Send();
                BenchRequest sent = bench.server.WaitFor(12001, 1)[0];
                Assert.AreEqual(new[] { "2", "help please", "second" }, new[] { sent.Field(1), sent.Field(2), sent.Field(3) });
                Assert.AreEqual(new[] { "", "" }, new[] { bench.panel.contentInput.text, bench.panel.extraInput.text }, "the inputs are cleared");
                Assert.AreEqual(1, bench.RequestsUpToAMarker().FindAll(request => request.id == 12001).Count);
            }
        }
    }
}
