// The sample's prefabs of choosing a server and a role, loaded from the sample data and driven by
// scripted touches against the test server: a tapped server is selected, a tapped card enters with
// its role, role creation fills the server's suggestion and creates the tapped class, and the
// popup chain leads to the reconnect panel, whose reconnect click reminds after 5 seconds.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Screens.Menu;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Roles;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class RolePrefabTests
    {
        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            GameObject cameraObject = bench.Child("interface camera");
            SurfacePixels.AddPixelCamera(cameraObject);
            cameraObject.AddComponentOfType<UICamera>();
            PlayerPrefs.DeleteKey(GameEventHub.LastGroupKey);
            PlayerPrefs.DeleteKey(GameEventHub.LastServerKey);
            PlayerPrefs.DeleteKey(GameEventHub.LastRoleKey);
        }

        [TearDown]
        public void Close()
        {
            UICamera.selection = null;
            ScriptedInput.ReleaseAll();
            Hub.serverGroups = null;
            Hub.refH = null;
            bench.Dispose();
        }

        GameObject Screen(string path)
        {
            var prefab = Resources.LoadByPath(path) as GameObject;
            Assert.IsNotNull(prefab, path);
            GameObject screen = UIKitTools.AddChild(bench.root, prefab);
            ScriptedInput.Frame();
            return screen;
        }

        static GameObject Part(GameObject screen, string name)
        {
            foreach (Transform part in screen.ComponentsInChildren<Transform>(true))
                if (part.GameObjectGetter().name == name && part.GameObjectGetter().activeInHierarchy)
                    return part.GameObjectGetter();
            throw new AssertionException("no shown " + name);
        }

        [Test]
        public void ATappedServerBecomesTheSelectedOne()
        {
            Hub.serverGroups = new List<ServerGroup>
            {
                new ServerGroup { groupId = 1, name = "East", badgeCount = 2, servers = new List<StructServerInfo>
                {
                    new StructServerInfo { Field1 = 11, Field2 = "Amber", Field3 = "10.0.0.1:7001", Field6 = "1" },
                    new StructServerInfo { Field1 = 12, Field2 = "Birch", Field3 = "10.0.0.2:7002", Field6 = "2" },
                } },
            };
            GameObject screen = Screen("ui/roles/server list");
            var window = screen.GetComponent<ServerListWindow>();
            Assert.AreEqual(1, window.groupButtons.Length);
            Assert.AreEqual("East", window.groupButtons[0].GetComponent<BadgeLabel>().label.GetText());
            Assert.AreEqual(11, Hub.selectedServerId, "the first server of the first group");
            ServerEntry[] entries = window.serverGrid.GameObjectGetter().ComponentsInChildren<ServerEntry>(true);
            Assert.AreEqual(new[] { "Amber", "Birch" }, System.Array.ConvertAll(entries, e => e.nameLabel.GetText()));
            Assert.AreEqual("No. 2", entries[1].numberLabel.GetText());
            ScriptedInput.Tap(entries[1].GameObjectGetter());
            Assert.AreEqual(12, Hub.selectedServerId);
            Assert.AreEqual("10.0.0.2", ServerAddressConfig.SelectedHost);
            Assert.AreEqual(7002, ServerAddressConfig.SelectedPort);
        }

        [Test]
        public void ATappedCardEntersWithItsRole()
        {
            const long id = (1L << 31) + 77;
            Hub.refH = new List<SocketStruct093>
            {
                new SocketStruct093 { Field1 = 5, Field2 = "Ash", Field3 = 3, Field4 = 0 },
                new SocketStruct093 { Field1 = id, Field2 = "Briar", Field3 = 9, Field4 = 2 },
            };
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                GameObject screen = Screen("ui/roles/role select");
                var window = screen.GetComponent<RoleSelectWindow>();
                window.OnRoleList();
                Assert.AreEqual("Ash", window.selectedRole.Field2, "the first card without a remembered role");
                Assert.IsTrue(window.cards[2].createMark.GameObjectGetter().active, "the third card offers creation");
                ScriptedInput.Tap(Part(screen, "card 2"));
                Assert.AreSame(window.cards[1].role, window.selectedRole);
                Assert.IsFalse(window.cards[0].selected);
                ScriptedInput.Tap(Part(screen, "enter"));
                Assert.AreEqual(id.ToString(), server.WaitFor(10109, 1)[0].Field(1));
            }
        }

        [Test]
        public void RoleCreationTakesTheSuggestionAndCreatesTheTappedClass()
        {
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                GameObject screen = Screen("ui/roles/role creation");
                var creation = screen.GetComponent<RoleCreationScreen>();
                ScriptedInput.Frame();
                Assert.AreEqual(0, creation.classIndex, "the first class button's message");
                Assert.AreEqual("Warrior", creation.classNameLabel.GetText());
                Assert.AreEqual("warrior", creation.classFigure.shownModel, "the class's figure");
                Assert.IsTrue(server.Pump(() => creation.nameLabel.GetText() == "Brightwood"), "the server's suggestion");
                ScriptedInput.Tap(Part(screen, "class 3"));
                Assert.AreEqual(2, creation.classIndex);
                Assert.AreEqual("Archer", creation.classNameLabel.GetText());
                Assert.AreEqual("archer", creation.classFigure.shownModel);
                Assert.Greater(creation.classFigure.spriteRenderer.usedCount, 0, "the first frame of its idle clip is drawn");
                ScriptedInput.Tap(Part(screen, "create"));
                BenchRequest create = server.WaitFor(10105, 1)[0];
                Assert.AreEqual("Brightwood", create.Field(1));
                Assert.AreEqual("2", create.Field(2));
            }
        }

        [Test]
        public void ThePopupChainLeadsToTheReconnectPanelWhichReminds()
        {
            GameObject screen = Screen("ui/roles/popup chain");
            ScriptedInput.Tap(Part(screen, "lost link"));
            GameObject lost = Part(screen, PopupPanel.ReconnectPanelName);
            Assert.IsTrue(lost.activeInHierarchy);
            ServerAddressConfig.SelectedHost = "127.0.0.1";
            ServerAddressConfig.SelectedPort = 9;
            ScriptedInput.Tap(Part(screen, "reconnect"));
            Assert.IsTrue(lost.GetComponent<PopupPanel>().reconnectPending);
            float waited = 0f;
            for (int i = 0; i < 100 && bench.root.ComponentsInChildren<ToastPopup>(true).Length == 0; i++)
            {
                ScriptedInput.Frame(0.25);
                waited += Time.deltaTime;
            }
            Assert.That(waited, Is.InRange(4.9f, 5.3f), "five seconds of frames");
            ToastPopup[] notices = bench.root.ComponentsInChildren<ToastPopup>(true);
            Assert.AreEqual(1, notices.Length, "the reminder");
            Assert.AreEqual(FixtureTexts.Format(PopupPanel.ReminderTextId), notices[0].GetText());
            Assert.IsFalse(Part(lost, "caption").transform.parent.Find(PopupPanel.WaitingScreenName).GameObjectGetter().active);
        }
    }
}
