// The friends screen, from its sample prefab, against the test server: the list it pushes (11003)
// builds the cards in order; a card's menu, reached through the prefab's buttons, removes a friend
// after the confirmation (11002) and the card goes with the server's answer.
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Friends;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class FriendEndToEndTests
    {
        public const int PushFriendList = 914401;
        public const string PanelPrefab = "ui/friends/panel";

        // The button message of the object at the path below the root, as a tap sends it.
        static void Press(GameObject root, string path) { root.transform.Find(path).GameObjectGetter().GetComponent<UIButtonMessage>().Send(); }

        static GameObject At(GameObject root, string path) { return root.transform.Find(path).GameObjectGetter(); }

        static string[] Names(FriendPanel panel) { return panel.friendCards.Where(c => c != null).Select(c => c.friendName).ToArray(); }

        [Test]
        public void APushedListShowsItsCardsAndARemovalTakesTheCardAway()
        {
            using (var friends = new FriendBench())
            using (BenchServer server = friends.bench.StartServer())
            {
                server.Connect();
                GameObject made = UIKitTools.AddChild(friends.bench.root, GameScripts.Screens.ScreenResources.LoadPrefab(PanelPrefab));
                ScriptedInput.Frame();
                FriendPanel panel = made.GetComponent<FriendPanel>();
                Assert.AreEqual(1, server.WaitFor(11003, 1).Count, "the panel asked for the list");
                Assert.AreEqual(3, panel.rewardGrid.transform.childCount, "a row per sample reward row");
                server.Trigger(PushFriendList);
                Assert.IsTrue(server.Pump(() => panel.friendCards.Count == 3), "the pushed list built three cards");
                Assert.IsTrue(GameEventHub.FriendListHeld);
                Assert.AreEqual(new[] { "Oswin", "Mira", "Tam" }, Names(panel), "online by level, then the offline friend");
                Assert.AreEqual("3/20", panel.capacityText.GetText(), "the pending request is no friend");

                FriendCard oswin = panel.friendCards[0];
                oswin.GameObjectGetter().SendMessage("OnClick", null, UIMessages.DontRequireReceiver);
                Assert.IsTrue(oswin.subMenu.GameObjectGetter().activeSelf, "the card's own menu opened");
                Press(oswin.GameObjectGetter(), "sub menu/menu button");
                var menu = panel.cardMenu.SearchComponentInChildren<FriendActionMenu>();
                Assert.IsTrue(menu.GameObjectGetter().activeInHierarchy, "the menu is shown");
                Assert.AreEqual(FixtureTexts.Format(FriendActionMenu.ActionAOffTextId), menu.actionAText.GetText(), "refreshed for Oswin when shown");
                Press(menu.GameObjectGetter(), "remove button");
                panel.cardMenu.ComponentsInChildren<ToastPopup>(true).Single().OnSecondButton();
                Assert.AreEqual("43", server.WaitFor(11002, 1).Single().Field(1));
                Assert.IsTrue(server.Pump(() => { ScriptedInput.Frame(); return Names(panel).SequenceEqual(new[] { "Mira", "Tam" }); }),
                              "the server's answer took Oswin's card away");
                Assert.AreEqual("2/20", panel.capacityText.GetText());
                Assert.AreEqual(2, panel.friendGrid.transform.childCount);

                // The tab buttons and the signature button of the prefab.
                Press(made, "body/profile tab button");
                Assert.IsTrue(At(made, "body/profile tab/profile head").activeSelf && !At(made, "body/friends tab").activeSelf);
                Press(made, "body/profile tab/profile head/signature button");
                Assert.IsNotNull(At(made, "body/dialog layer").SearchComponentInChildren<SignatureDialog>(), "the dialog opened in its layer");
                Press(made, "body/friends tab button");
                Assert.AreEqual(2, server.WaitFor(11805, 2).Count);
            }
        }
    }
}
