// The friends screen against the test server: the list it pushes (11003) builds the cards in order;
// a card's menu removes a friend after the confirmation (11002) and the card goes with the server's
// answer.
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Friends;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class FriendEndToEndTests
    {
        public const int PushFriendList = 911401;

        static string[] Names(FriendPanel panel) { return panel.friendCards.Where(c => c != null).Select(c => c.friendName).ToArray(); }

        [Test]
        public void APushedListShowsItsCardsAndARemovalTakesTheCardAway()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                FriendPanel panel = friends.Panel();
                panel.Start();
                Assert.AreEqual(1, server.WaitFor(11003, 1).Count, "the panel asked for the list");
                server.Trigger(PushFriendList);
                Assert.IsTrue(server.Pump(() => panel.friendCards.Count == 3), "the pushed list built three cards");
                Assert.IsTrue(GameEventHub.FriendListHeld);
                Assert.AreEqual(new[] { "Oswin", "Mira", "Tam" }, Names(panel), "online by level, then the offline friend");
                Assert.AreEqual("3/20", panel.capacityText.GetText(), "the pending request is no friend");

                FriendCard oswin = panel.friendCards[0];
                oswin.OnClick();
                oswin.OnMenuButton();
                var menu = panel.cardMenu.SearchComponentInChildren<FriendActionMenu>();
                Assert.IsTrue(menu.GameObjectGetter().activeInHierarchy, "the menu is shown");
                Assert.AreEqual(FixtureTexts.Format(FriendActionMenu.ActionAOffTextId), menu.actionAText.GetText(), "refreshed for Oswin when shown");
                menu.OnRemove();
                panel.cardMenu.ComponentsInChildren<ToastPopup>(true).Single().OnSecondButton();
                Assert.AreEqual("43", server.WaitFor(11002, 1).Single().Field(1));
                Assert.IsTrue(server.Pump(() => { ScriptedInput.Frame(); return Names(panel).SequenceEqual(new[] { "Mira", "Tam" }); }),
                              "the server's answer took Oswin's card away");
                Assert.AreEqual("2/20", panel.capacityText.GetText());
                Assert.AreEqual(2, panel.friendGrid.transform.childCount);
            }
        }
    }
}
