// The friend list's order, the code and name box and the two friend popups, with their requests
// read back by the test server.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Friends;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class FriendOrderAndPopupTests
    {
        static GameEventHub Hub { get { return FriendBench.Hub; } }

        static StructFriend Friend(string name, int online, int flag, int level, long power)
        {
            StructFriend entry = FriendBench.Entry(0, name, level, online, 1);
            entry.Field12 = flag;
            entry.Field7 = power;
            return entry;
        }

        [Test]
        public void TheListOrdersByOnlineStateFlagLevelAndPower()
        {
            using (new FriendBench())
            {
                FriendBench.SetList(Friend("offline 60", 0, 0, 60, 0), Friend("online 30", 1, 0, 30, 0), Friend("online 40", 1, 0, 40, 0),
                                    Friend("flag -1", 2, -1, 1, 0), Friend("flag 0", 2, 0, 1, 0),
                                    Friend("power 100", 3, 1, 9, 100), Friend("power 200", 3, 1, 9, 200), Friend("level 10", 3, 1, 10, 1));
                List<StructFriend> sorted = Hub.playerBook.GetSortedEntries();
                Assert.AreSame(Hub.rosterHolder.Field1, sorted, "sorted in place");
                Assert.AreEqual(new[] { "level 10", "power 200", "power 100", "flag 0", "flag -1", "online 40", "online 30", "offline 60" },
                                sorted.Select(e => e.Field2).ToArray());
            }
            var comparer = FriendEntryComparer.Instance;
            var cases = new[]
            {
                new { a = Friend("a", 1, -1, 5, 5), b = Friend("b", 1, 1, 5, 5), order = 0, why = "-1 counts as 1" },
                new { a = Friend("a", 1, 0, 5, 5), b = Friend("b", 1, -1, 5, 5), order = -1, why = "flag 0 before -1" },
                new { a = Friend("a", 0, 0, 99, 99), b = Friend("b", 1, 1, 1, 1), order = 1, why = "online first" },
                new { a = Friend("a", 1, 1, 5, 5), b = Friend("b", 1, 1, 5, 5), order = 0, why = "equal" },
            };
            foreach (var c in cases)
                Assert.AreEqual(c.order, System.Math.Sign(comparer.Compare(c.a, c.b)), c.why);
        }

        [Test]
        public void TheBoxSendsNumericCodesAndNamesAndRefusesOtherCodes()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                FixtureTexts.SetRow(FriendBonusBox.NotANumberTextId, "T9645", 2);
                var texts = new List<int>();
                Hub.TextMessage += (id, text, kind) => texts.Add(id);
                FriendBonusBox box = friends.Panel().bonusBox;
                box.codeInput.SetText("12a");
                box.SubmitCode();
                Assert.AreEqual(new[] { FriendBonusBox.NotANumberTextId }, texts.ToArray());
                Assert.AreEqual("", box.codeInput.text);
                box.SubmitCode();
                box.SubmitName();
                Assert.AreEqual(1, texts.Count, "empty inputs do nothing");
                box.codeInput.SetText("0012");
                box.SubmitCode();
                box.nameInput.SetText("Mira");
                box.SubmitName();
                Assert.AreEqual("12", server.WaitFor(11010, 1).Single().Field(1));
                Assert.AreEqual("Mira", server.WaitFor(11006, 1).Single().Field(1));
                Assert.AreEqual(new[] { "", "" }, new[] { box.codeInput.text, box.nameInput.text });
            }
        }

        [Test]
        public void ThePopupsAnswerAndCloseClearingTheirFlag()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                var announced = new List<string>();
                Hub.ContactAnnounced += (entry, flag) => announced.Add(entry.Field2 + " " + flag);
                StructFriend first = FriendBench.Entry(45, "Ilse", 12, 1, 2), second = FriendBench.Entry(46, "Bo", 3, 0, 2);
                Hub.contactRoster.pending.AddRange(new[] { first, second });
                Hub.contactRoster.announcing = true;

                Hub.friendPopupFlag.popupShowing = true;
                GameObject popupObject = friends.bench.Child(FriendRequestPopup.PopupName);
                var popup = popupObject.AddComponentOfType<FriendRequestPopup>();
                popup.SetRequest(first);
                popup.OnAccept();
                BenchRequest reply = server.WaitFor(11008, 1).Single();
                Assert.AreEqual(new[] { "Ilse", "1" }, new[] { reply.Field(1), reply.Field(2) });
                Assert.AreEqual(new[] { second }, Hub.contactRoster.pending.ToArray(), "the answered request left the pending list");
                Assert.AreEqual(new[] { "Bo False" }, announced.ToArray(), "the next request is announced");
                Assert.IsFalse(Hub.friendPopupFlag.popupShowing || Hub.contactRoster.announcing);

                var refused = friends.bench.Child("refused").AddComponentOfType<FriendRequestPopup>();
                refused.SetRequest(second);
                refused.OnRefuse();
                reply = server.WaitFor(11008, 2)[1];
                Assert.AreEqual(new[] { "Bo", null }, new[] { reply.Field(1), reply.Field(2) }, "0: no field sent");

                Hub.friendPopupFlag.popupShowing = true;
                var invite = friends.bench.Child("invite").AddComponentOfType<FriendAddConfirm>();
                invite.playerName = "Oswin";
                invite.OnCancel();
                Assert.IsFalse(Hub.friendPopupFlag.popupShowing);
                var confirmed = friends.bench.Child("invite 2").AddComponentOfType<FriendAddConfirm>();
                confirmed.playerName = "Tam";
                Hub.friendPopupFlag.popupShowing = true;
                confirmed.OnConfirm();
                Assert.AreEqual(new[] { "Tam" }, server.WaitFor(11006, 1).Select(r => r.Field(1)).ToArray(), "the cancelled invitation sent nothing");
                Assert.IsFalse(Hub.friendPopupFlag.popupShowing);
                ScriptedInput.Frame();
                Assert.IsTrue(popupObject == null && invite == null && confirmed == null, "every popup closed");
            }
        }
    }
}
