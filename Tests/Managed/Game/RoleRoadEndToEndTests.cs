// From the server list into the game against the test server, through the sample's prefabs: the
// tapped server is connected, the login pair finds no role, role creation takes the suggested name
// and creates the tapped class, and the created role (an id above 2^31) enters and is the one the
// role selection remembers and shows (drawn offscreen; the picture is written as role-select.ppm
// to the temporary folder).
using System.Collections.Generic;
using System.IO;
using GameScreenBench;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Menu;
using GameScripts.Screens.Roles;
using GameScripts.Screens.SignIn;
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
    public class RoleRoadEndToEndTests
    {
        const long CreatedId = 2147483653L;

        [Test]
        public void PickTheServerCreateARoleAndEnter()
        {
            using (var bench = new ScreenBench())
            using (BenchServer server = bench.StartServer("roles.txt"))
            {
                Singleton<ExlTableSet>.instance.LoadAll();
                FixtureTexts.Install();
                GameObject cameraObject = bench.Child("interface camera");
                Camera camera = SurfacePixels.AddPixelCamera(cameraObject);
                cameraObject.AddComponentOfType<UICamera>();
                PlayerPrefs.DeleteKey(GameEventHub.LastGroupKey);
                PlayerPrefs.DeleteKey(GameEventHub.LastServerKey);
                PlayerPrefs.DeleteKey(GameEventHub.LastRoleKey);
                try
                {
                    string address = "127.0.0.1:" + server.process.port;
                    Hub.serverGroups = new List<ServerGroup>
                    {
                        new ServerGroup { groupId = 1, name = "Local", servers = new List<StructServerInfo>
                        {
                            new StructServerInfo { Field1 = 9, Field2 = "Elsewhere", Field3 = "127.0.0.1:9" },
                            new StructServerInfo { Field1 = 21, Field2 = "Loopback", Field3 = address },
                        } },
                    };
                    GameObject list = Add(bench, "ui/roles/server list");
                    ServerEntry[] entries = list.GetComponent<ServerListWindow>().serverGrid.GameObjectGetter().ComponentsInChildren<ServerEntry>(true);
                    ScriptedInput.Tap(entries[1].GameObjectGetter());
                    Assert.AreEqual(21, Hub.selectedServerId);
                    bool ready = false;
                    Hub.LoginReady += shown => ready = true;
                    var start = bench.Child("start window").AddComponentOfType<StartWindow>();
                    start.ConnectSelectedServer();
                    Assert.IsTrue(server.Pump(() => { ScriptedInput.Frame(); return ready; }),
                                  "the picked server is connected and its login pair answered with the role list");
                    Assert.AreEqual(1, server.Connections());
                    Assert.AreEqual(NetState.Connected, Hub.GetConnectionState());
                    Assert.IsEmpty(Hub.Roles, "an account without roles");

                    GameObject creation = Add(bench, "ui/roles/role creation");
                    var screen = creation.GetComponent<RoleCreationScreen>();
                    Assert.IsTrue(server.Pump(() => { ScriptedInput.Frame(); return screen.nameLabel.GetText() == "Brightwood"; }), "the suggestion");
                    ScriptedInput.Tap(Part(creation, "class 3"));
                    ScriptedInput.Tap(Part(creation, "create"));
                    BenchRequest enter = server.WaitFor(10109, 1)[0];
                    Assert.AreEqual(CreatedId.ToString(), enter.Field(1), "the created role enters with its full id");
                    Assert.AreEqual("2", server.WaitFor(10105, 1)[0].Field(2), "the tapped class");

                    GameObject select = Add(bench, "ui/roles/role select");
                    var window = select.GetComponent<RoleSelectWindow>();
                    window.RefreshIfEmpty();
                    Assert.AreEqual(CreatedId, window.selectedRole.Field1, "the created role is the remembered one");
                    Assert.AreEqual(new[] { 10104, 30000, 10117, 10105, 10109 }, server.Requests().ConvertAll(r => r.id).ToArray());

                    foreach (GameObject other in new[] { list, creation })
                        other.SetActiveRecursively(false);
                    ScriptedInput.Frames(2);
                    ScreenPictures.Draw(select, camera);
                    ScreenPictures.Write(Path.Combine(Path.GetTempPath(), "role-select.ppm"));
                    Assert.Greater(ScreenPictures.Lit(-116, -44, 60, 76), 10, "the created role's name on the first card");
                    Assert.AreEqual(0, ScreenPictures.Lit(-36, 36, 60, 76), "the second card is empty");
                    ScreenPictures.RemoveBatches(select);
                }
                finally
                {
                    UICamera.selection = null;
                    ScriptedInput.ReleaseAll();
                    Hub.serverGroups = null;
                    Hub.refH = null;
                }
            }
        }

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        static GameObject Add(ScreenBench bench, string path)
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
    }
}
