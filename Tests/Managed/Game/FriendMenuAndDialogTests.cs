// The friend action menu's buttons by the chosen friend's state, its removal with confirmation, the
// signature dialog's counter and request, and the player request popup with its pending record.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Friends;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class FriendMenuAndDialogTests
    {
        static GameEventHub Hub { get { return FriendBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }
        const string Grey = FriendActionMenu.GreyPrefix;
        const string Close = FriendActionMenu.GreySuffix;

        // Each button's caption and whether it takes taps; its face says the same.
        static string State(FriendActionMenu menu)
        {
            foreach (Collider button in new[] { menu.actionACollider, menu.actionBCollider })
                Assert.AreEqual(button.enabled ? FriendActionMenu.EnabledFace : FriendActionMenu.DisabledFace,
                                button.GameObjectGetter().SearchComponentInChildren<UIImageWidget>().GetSpriteName());
            return menu.actionAText.GetText() + " " + menu.actionACollider.enabled + " | " + menu.actionBText.GetText() + " " + menu.actionBCollider.enabled;
        }

        [Test]
        public void TheButtonsFollowTheChosenFriend()
        {
            using (var friends = new FriendBench())
            {
                var menu = friends.ActionMenu().SearchComponentInChildren<FriendActionMenu>();
                var cases = new[]
                {
                    new { actionA = 0, online = 1, flagB = 1, shown = T(9620) + " False | " + T(9640) + " False" },
                    new { actionA = 1, online = 0, flagB = -1, shown = Grey + T(9619) + Close + " False | " + Grey + T(9639) + Close + " False" },
                    new { actionA = 1, online = 1, flagB = 0, shown = T(9619) + " True | " + T(9639) + " True" },
                    new { actionA = 1, online = 2, flagB = 7, shown = Grey + T(9619) + Close + " False | " + Grey + T(9639) + Close + " False" },
                };
                foreach (var c in cases)
                {
                    StructFriend entry = FriendBench.Entry(42, "Mira", 30, c.online, 1);
                    entry.Field11 = c.actionA;
                    entry.Field12 = c.flagB;
                    FriendBench.SetList(FriendBench.Entry(41, "Other", 1, 1, 1), entry);
                    Hub.playerBook.selectedFriendId = 42;
                    menu.Refresh();
                    Assert.AreEqual(c.shown, State(menu), "action A " + c.actionA + ", online " + c.online + ", flag B " + c.flagB);
                }
                string before = State(menu);
                Hub.playerBook.selectedFriendId = 99;
                menu.Refresh();
                Assert.AreEqual(before, State(menu), "an id outside the list keeps the buttons");
            }
        }

        [Test]
        public void RemovalIsSentOnlyAfterTheConfirmation()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                FixtureTexts.SetRow(FriendActionMenu.RemoveTextId, "T9656|{0}", 0);
                FriendPanel panel = friends.Panel();
                var menu = panel.cardMenu.SearchComponentInChildren<FriendActionMenu>();
                panel.SetSelection("Mi[ra", 42, false);
                panel.ShowCardMenu(0, 0);
                menu.OnRemove();
                ToastPopup notice = panel.cardMenu.ComponentsInChildren<ToastPopup>(true).Single();
                Assert.AreEqual("T9656|Mi[\u200Bra", notice.GetText());
                Assert.IsFalse(menu.GameObjectGetter().activeSelf, "the menu hides behind the notice");
                notice.OnFirstButton();
                ScriptedInput.Frame();
                MsgSender.Send11805();
                server.WaitFor(11805, 1);
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 11002), "cancelled: nothing sent");

                panel.ShowCardMenu(0, 0);
                menu.OnRemove();
                panel.cardMenu.ComponentsInChildren<ToastPopup>(true).Single().OnSecondButton();
                Assert.AreEqual("42", server.WaitFor(11002, 1).Single().Field(1));

                // The other actions send the target's id.
                panel.ShowCardMenu(0, 0);
                menu.OnActionA();
                menu.OnActionB();
                menu.OnOp11801();
                Assert.AreEqual(new[] { "42", "42", "42" }, new[] { 11012, 11013, 11801 }.Select(id => server.WaitFor(id, 1).Single().Field(1)).ToArray());
                var targets = new List<PlayerTarget>();
                Hub.PlayerTargetChosen += targets.Add;
                panel.ShowCardMenu(0, 0);
                menu.OnChat();
                Assert.AreEqual("Mi[ra 42", targets.Single().name + " " + targets.Single().id);
                Assert.IsFalse(panel.GameObjectGetter().activeSelf, "the panel closes for the chat");
            }
        }

        [Test]
        public void TheSignatureDialogCountsWithoutMarkersAndSendsTheFullText()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                GameObject dialogObject = friends.bench.Child("signature dialog");
                var dialog = dialogObject.AddComponentOfType<SignatureDialog>();
                dialog.textWidget = RewardWidgets.TextUnder(dialogObject, "text");
                dialog.counterText = RewardWidgets.TextUnder(dialogObject, "counter");
                dialog.title = dialogObject.AddComponentOfType<UITextSetter>();
                dialog.title.textWidget = RewardWidgets.TextUnder(dialogObject, "title");
                dialog.Start();
                Assert.AreEqual(new[] { T(4), T(3216) + "0/9" }, new[] { dialog.title.textWidget.GetText(), dialog.counterText.GetText() });
                var counts = new[] { new { text = "|_", count = 0 }, new { text = "ten chars!|", count = 10 }, new { text = "a_b|c", count = 3 } };
                foreach (var c in counts)
                {
                    dialog.textWidget.SetText(c.text);
                    dialog.UpdateCounter();
                    Assert.AreEqual(T(3216) + c.count + "/9", dialog.counterText.GetText(), c.text);
                }
                dialog.SetText("");
                Assert.AreEqual("a_b|c", dialog.textWidget.GetText(), "an empty text leaves the widget");
                dialog.textWidget.SetText("");
                dialog.OnConfirm();
                BenchRequest sent = server.WaitFor(11009, 1).Single();
                Assert.AreEqual("", sent.Field(1), "11009 with the empty text");

                FriendPanel panel = friends.Panel();
                panel.signatureDialogPrefab = dialogObject;
                panel.signatureText.SetText("hello");
                panel.OpenSignatureDialog();
                Assert.AreEqual("hello", friends.bench.dialogRoot.SearchComponentInChildren<SignatureDialog>().textWidget.GetText());
            }
        }

        [Test]
        public void ThePlayerRequestNeedsCounterTwoAndRefusingClearsThePending()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                FixtureTexts.SetRow(PlayerRequestPopup.NoCounterTextId, "T4042", 2);
                FixtureTexts.SetRow(PlayerRequestPopup.MessageTextId, "T3700|{0}", 0);
                var texts = new List<int>();
                Hub.TextMessage += (id, text, kind) => texts.Add(id);
                System.Func<PlayerRequestPopup> make = () =>
                {
                    GameObject made = friends.bench.Child("request");
                    var popup = made.AddComponentOfType<PlayerRequestPopup>();
                    popup.messageLabel = RewardWidgets.TextUnder(made, "message");
                    popup.Setup("Os[win", 43);
                    return popup;
                };
                Hub.playerCounts.Add(new KeyedCount { key = 2, value = 0 });
                PlayerRequestPopup first = make();
                Assert.AreEqual("T3700|Os[\u200Bwin", first.messageLabel.GetText());
                first.Accept();
                Assert.AreEqual(new[] { 4042 }, texts.ToArray());
                ScriptedInput.Frame();
                Assert.IsTrue(first == null, "closed");

                Hub.playerCounts[0].value = 3;
                PlayerRequestPopup second = make();
                second.Accept();
                BenchRequest answer = server.WaitFor(11203, 1).Single();
                Assert.AreEqual(new[] { "43", "2" }, new[] { answer.Field(1), answer.Field(2) }, "only the second accept was sent");
                ScriptedInput.Frame();
                Assert.IsTrue(second != null, "the popup stays for the server's answer");

                Hub.pendingPlayerRequest.Set("Os[win", 43);
                second.Refuse();
                Assert.AreEqual(1, server.WaitFor(11207, 1).Count);
                Assert.AreEqual(new object[] { "", 0L, false }, new object[] { Hub.pendingPlayerRequest.name, Hub.pendingPlayerRequest.id, Hub.pendingPlayerRequest.pending });
            }
        }

        [Test]
        public void ThePendingRequestOpensItsPopupOnceNoLargeWindowIsOpen()
        {
            using (var friends = new FriendBench())
            {
                PendingPlayerRequest pending = Hub.pendingPlayerRequest;
                GameObject prefab = friends.bench.Child("request prefab");
                var script = prefab.AddComponentOfType<PlayerRequestPopup>();
                script.messageLabel = RewardWidgets.TextUnder(prefab, "message");
                pending.prefabPath = "ui/screens/no such popup";
                pending.Set("Mira", 42);
                GameObject blocking = friends.bench.Child(FreeScreenPopup.BlockingPanelNames[3]);
                GameObject host = friends.bench.Child(FreeScreenPopup.HostPanelName);
                for (int frame = 0; frame < 61; frame++)
                {
                    ScriptedInput.Frame();
                    pending.ShowWhenFree();
                }
                Assert.IsTrue(pending.pending, "a large window is open: the request waits");
                TarnuEngine.Object.DestroyImmediateDefault(blocking);
                for (int frame = 0; frame < 31 && pending.pending; frame++)
                {
                    ScriptedInput.Frame();
                    pending.ShowWhenFree();
                }
                Assert.IsFalse(pending.pending, "the missing prefab drops the request");
                Assert.AreEqual(0, host.transform.childCount, "nothing made");

                // The popup found by its name gets the request.
                GameObject shown = UIKitTools.AddChild(host, prefab);
                shown.name = PendingPlayerRequest.PopupName;
                pending.Set("Oswin", 43);
                for (int frame = 0; frame < 31 && pending.pending; frame++)
                {
                    ScriptedInput.Frame();
                    pending.ShowWhenFree();
                }
                var popup = shown.GetComponent<PlayerRequestPopup>();
                Assert.AreEqual(new object[] { "Oswin", 43L, false }, new object[] { popup.requesterName, popup.requesterId, pending.pending });

                // Without one on screen, the sample's popup is made under the host; its refuse button
                // clears the request.
                TarnuEngine.Object.DestroyImmediateDefault(shown);
                FixtureTexts.SetRow(PlayerRequestPopup.MessageTextId, "T3700|{0}", 0);
                pending.prefabPath = PendingPlayerRequest.DefaultPrefabPath;
                pending.Set("Ilse", 45);
                for (int frame = 0; frame < 31 && pending.pending; frame++)
                {
                    ScriptedInput.Frame();
                    pending.ShowWhenFree();
                }
                Transform made = host.transform.GetChild(0);
                Assert.AreEqual(PendingPlayerRequest.PopupName, made.GameObjectGetter().name);
                Assert.AreEqual("T3700|Ilse", made.GameObjectGetter().GetComponent<PlayerRequestPopup>().messageLabel.GetText());
                pending.Set("Ilse", 45);
                made.Find("refuse button").GameObjectGetter().GetComponent<UIButtonMessage>().Send();
                Assert.IsFalse(pending.pending);
                Assert.AreEqual("", pending.name);
            }
        }
    }
}
