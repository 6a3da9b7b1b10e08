// Role selection by cards and by slots: the remembered role (also an id of 2^31 or more) is
// preselected and entered with its full id, double taps, empty cards and slots, the slots'
// profession icons and quick start.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Screens.Roles;
using GameScripts.Screens.SignIn;
using GameScripts.Sprites;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    // Records the messages a card or slot sends to its target.
    public class RoleMessageRecorder : MonoBehaviour
    {
        public readonly List<string> heard = new List<string>();

        void OnCardTapped(object card) { heard.Add("tap"); }
        void OnCardDoubleTap() { heard.Add("double"); }
        void OnCreateRole() { heard.Add("create"); }
    }

    [TestFixture]
    public class RoleSelectionTests
    {
        const long HighId = (1L << 31) + 5;

        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            PlayerPrefs.DeleteKey(GameEventHub.LastRoleKey);
            Hub.refH = null;
            UseQuickStart(0);
        }

        [TearDown]
        public void Close()
        {
            Singleton<ClientConfig>.instance.config = null;
            Hub.refH = null;
            Hub.secondWindowWanted = false;
            bench.Dispose();
        }

        static void UseQuickStart(int value)
        {
            var config = new KeyValueConfig();
            config.table[SignInPanel.QuickStartKey] = value.ToString();
            Singleton<ClientConfig>.instance.config = config;
        }

        static SocketStruct093 Role(long id, string name, int profession)
        {
            return new SocketStruct093 { Field1 = id, Field2 = name, Field3 = 7, Field4 = profession };
        }

        static void StoreRoles(params SocketStruct093[] roles) { Hub.refH = new List<SocketStruct093>(roles); }

        RoleCard Card(GameObject parent)
        {
            GameObject made = UIKitTools.AddChild(parent);
            var card = made.AddComponentOfType<RoleCard>();
            card.nameLabel = UIKitTools.AddWidget<UITextWidget>(made);
            card.levelLabel = UIKitTools.AddWidget<UITextWidget>(made);
            card.professionLabel = UIKitTools.AddWidget<UITextWidget>(made);
            card.createMark = UIKitTools.AddChild(made).transform;
            card.detail = UIKitTools.AddChild(made).transform;
            return card;
        }

        RoleSelectWindow Window(int cardCount)
        {
            GameObject holder = bench.Child("role select");
            var window = holder.AddComponentOfType<RoleSelectWindow>();
            window.cards = new RoleCard[cardCount];
            for (int i = 0; i < cardCount; i++)
                window.cards[i] = Card(holder);
            return window;
        }

        [TestCase(900001L, 0)]
        [TestCase(HighId, 1)]
        [TestCase(42L, 0)]
        public void TheRememberedRoleIsPreselectedAndEnteredWithItsFullId(long remembered, int expectedCard)
        {
            RoleFields.StoreLastRoleId(remembered);
            StoreRoles(Role(900001, "Ash", 0), Role(HighId, "Briar", 1));
            RoleSelectWindow window = Window(3);
            window.SetUp();
            GameEventHub.RaiseSignal185(1);
            Assert.IsTrue(window.cardsFilled);
            Assert.IsTrue(window.cards[expectedCard].selected);
            Assert.IsFalse(window.cards[1 - expectedCard].selected);
            Assert.AreSame(window.cards[expectedCard].role, window.selectedRole);
            Assert.AreEqual("Briar", window.cards[1].nameLabel.GetText());
            Assert.AreEqual(FixtureTexts.Format(4027) + RoleCard.Separator + "7", window.cards[1].levelLabel.GetText());
            Assert.AreEqual(FixtureTexts.Format(50) + RoleCard.Separator + FixtureTexts.Format(1007), window.cards[1].professionLabel.GetText());
            Assert.IsTrue(window.cards[2].createMark.GameObjectGetter().active, "the third card is empty");
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                window.EnterGame();
                Assert.AreEqual(RoleFields.Id(window.selectedRole).ToString(), server.WaitFor(10109, 1)[0].Field(1));
            }
            long stored;
            Assert.IsTrue(RoleFields.TryGetLastRoleId(out stored));
            Assert.AreEqual(RoleFields.Id(window.selectedRole), stored);
        }

        // Under the enter button the chosen role and its server: the role alone while the server list
        // lacks the chosen server, both once the list holds it; another card picked is named.
        [Test]
        public void TheChoiceNamesTheChosenRoleAndItsServer()
        {
            List<ServerGroup> groupsBefore = Hub.serverGroups;
            int serverBefore = Hub.selectedServerId;
            try
            {
                Hub.serverGroups = null;
                Hub.selectedServerId = 2;
                StoreRoles(Role(900001, "Ash", 0), Role(HighId, "Briar", 1));
                RoleSelectWindow window = Window(3);
                window.choiceLabel = UIKitTools.AddWidget<UITextWidget>(window.GameObjectGetter());
                window.SetUp();
                GameEventHub.RaiseSignal185(1);
                Assert.AreEqual("Ash", window.choiceLabel.GetText());

                var group = new ServerGroup();
                group.servers.Add(new StructServerInfo { Field1 = 1, Field2 = "Brightwater" });
                group.servers.Add(new StructServerInfo { Field1 = 2, Field2 = "Forest Road" });
                GameEventHub.ReplaceServerGroups(new List<ServerGroup> { group });
                Assert.AreEqual(FixtureTexts.Text(RoleSelectWindow.ChoiceTextId, "Ash", "Forest Road"), window.choiceLabel.GetText());
                window.PickCard(window.cards[1]);
                Assert.AreEqual(FixtureTexts.Text(RoleSelectWindow.ChoiceTextId, "Briar", "Forest Road"), window.choiceLabel.GetText());

                // A server without the account's roles: nothing chosen, nothing named, and the enter
                // button says why it enters nothing.
                StoreRoles();
                window.OnRoleList();
                window.selectedRole = null;
                window.ShowChoice();
                Assert.AreEqual("", window.choiceLabel.GetText());
                FixtureTexts.SetRow(RoleSelectWindow.NoRoleTextId, "Choose a role", 2);
                var told = new List<int>();
                Hub.TextMessage += (id, text, kind) => told.Add(id);
                window.EnterGame();
                CollectionAssert.AreEqual(new[] { RoleSelectWindow.NoRoleTextId }, told);
            }
            finally
            {
                Hub.serverGroups = groupsBefore;
                Hub.selectedServerId = serverBefore;
            }
        }

        // Look items 1001 (grey set) and 1002 (stand set); costume 7001 (robe) is paired with 7002 (hood).
        [TestCase(0, "figure/greyset", "figure/standset")]
        [TestCase(7001, "figure/hood", "figure/robe")]
        [TestCase(7003, "figure/greyset", "figure/plainrobe")]
        public void TheFigureWearsTheCostumeOverTheLookItems(int costume, string slot0, string slot1)
        {
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            using (var models = new ModelBench(bench))
            {
                SpriteTextureSwap figure = models.Model("figure", new HeldLoads());
                var role = new SocketStruct093 { Field1 = 1, Field2 = "Ash", Field4 = 1, Field6 = 1001, Field7 = 1002, Field13 = costume };
                RoleCard card = Card(bench.Child("card holder"));
                card.roleFigure = figure;
                card.Setup(role);
                Assert.AreEqual(1, figure.kind, "the profession");
                Assert.AreEqual(slot0, figure.partA.choice.name, "slot 0");
                Assert.AreEqual(slot1, figure.partB.choice.name, "slot 1");
            }
        }

        [Test]
        public void OnlyEmptyCardsSelectNothing()
        {
            StoreRoles();
            RoleSelectWindow window = Window(2);
            window.OnRoleList();
            Assert.IsNull(window.selectedRole);
            Assert.IsFalse(window.cards[0].selected);
            Assert.IsFalse(window.cardsFilled);
        }

        [Test]
        public void ASecondTapWithinHalfASecondAlsoSendsTheDoubleTap()
        {
            RoleCard card = Card(bench.Child("card holder"));
            card.Setup(Role(1, "Ash", 0));
            GameObject target = bench.Child("target");
            var recorder = target.AddComponentOfType<RoleMessageRecorder>();
            card.tapTarget = target;
            card.tapMessage = "OnCardTapped";
            card.Tap(10f);
            card.Tap(10.4f);
            card.Tap(11.0f);
            Assert.AreEqual(new[] { "tap", "tap", "double", "tap" }, recorder.heard.ToArray());
            Assert.IsTrue(card.selected);
        }

        [Test]
        public void ACardShownEmptyShowsItsLabelsOnceFilled()
        {
            RoleCard card = Card(bench.Child("card holder"));
            card.Setup(null);
            Assert.IsFalse(card.nameLabel.GameObjectGetter().active);
            Assert.IsTrue(card.createMark.GameObjectGetter().active);
            card.Setup(Role(1, "Ash", 0));
            Assert.IsTrue(card.nameLabel.GameObjectGetter().active);
            Assert.IsTrue(card.levelLabel.GameObjectGetter().active);
            Assert.IsFalse(card.createMark.GameObjectGetter().active);
            Assert.AreEqual("Ash", card.nameLabel.GetText());
        }

        [Test]
        public void ACardWithoutARoleIgnoresTaps()
        {
            RoleCard card = Card(bench.Child("card holder"));
            card.Setup(null);
            GameObject target = bench.Child("target");
            var recorder = target.AddComponentOfType<RoleMessageRecorder>();
            card.tapTarget = target;
            card.tapMessage = "OnCardTapped";
            card.Tap(1f);
            Assert.IsEmpty(recorder.heard);
            Assert.IsFalse(card.selected);
        }

        RoleSlotList SlotList(int slotCount, GameObject target)
        {
            GameObject holder = bench.Child("role slots");
            var list = holder.AddComponentOfType<RoleSlotList>();
            list.slots = new RoleSlot[slotCount];
            for (int i = 0; i < slotCount; i++)
            {
                GameObject made = UIKitTools.AddChild(holder);
                RoleSlot slot = list.slots[i] = made.AddComponentOfType<RoleSlot>();
                slot.icon = UIKitTools.AddWidget<UIImageWidget>(made);
                slot.nameLabel = UIKitTools.AddWidget<UITextWidget>(made);
                slot.selectionMark = UIKitTools.AddChild(made).transform;
                slot.emptyTarget = target;
                slot.emptyMessage = "OnCreateRole";
            }
            return list;
        }

        [Test]
        public void ThreeRolesOnFourSlots()
        {
            StoreRoles(Role(1, "Ash", 0), Role(2, "Briar", 1), Role(3, "Cole", 2));
            RoleFields.StoreLastRoleId(2);
            GameObject target = bench.Child("target");
            var recorder = target.AddComponentOfType<RoleMessageRecorder>();
            RoleSlotList list = SlotList(4, target);
            list.SetUp();
            Assert.AreEqual(new[] { "Ash", "Briar", "Cole", FixtureTexts.Format(9368) },
                            System.Array.ConvertAll(list.slots, s => s.nameLabel.GetText()));
            Assert.AreEqual(new[] { false, true, false, false }, System.Array.ConvertAll(list.slots, s => s.IsSelected()));
            Assert.IsNull(list.selectedRole, "no quick start: nothing is entered");
            Assert.AreEqual("class mage", list.slots[2].icon.GetSpriteName());
            Assert.AreEqual(new Vector3(-61f, 19f, 0f), list.slots[1].icon.TransformGetter().LocalPositionGetter(), "profession 1");
            Assert.AreEqual(RoleSlot.ProfessionSprites[2], list.slots[1].icon.GetSpriteName());
            Assert.AreEqual(new Vector3(0f, 0f, 1f), list.slots[3].icon.TransformGetter().LocalScaleGetter(), "the empty slot hides its icon");
            list.slots[3].OnTap();
            Assert.AreEqual(new[] { "create" }, recorder.heard.ToArray());
        }

        [TestCase(false, true)]
        [TestCase(true, false)]
        public void AQuickStartClientEntersWithTheRememberedRoleAtOnce(bool secondWindow, bool enters)
        {
            UseQuickStart(1);
            Hub.secondWindowWanted = secondWindow;
            StoreRoles(Role(5, "Ash", 0), Role(HighId, "Briar", 1));
            RoleFields.StoreLastRoleId(HighId);
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                RoleSlotList list = SlotList(2, null);
                list.SetUp();
                if (enters)
                    Assert.AreEqual(HighId.ToString(), server.WaitFor(10109, 1)[0].Field(1));
                else
                {
                    server.Pump(() => false, 200);
                    Assert.IsEmpty(server.Requests().FindAll(r => r.id == 10109));
                }
            }
        }
    }
}
