// The sample's entry scene end to end against the test server's play scenario (what the player
// serves): the gateway's answer shows the sign-in form, typed account and password and a tap on the
// sign-in button sign in (typed on the on-screen keyboard: the player reports the handheld
// platform), and the reply opens the start window. The form is drawn offscreen and
// read back (its captions and button lit; the picture is written as signin-form.ppm to the temporary
// folder).
using System.IO;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.Screens.SignIn;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class SignInEndToEndTests
    {
        [Test]
        public void TypedAccountAndPasswordAndATapSignInAndOpenTheStartWindow()
        {
            using (var road = new SignInBench())
            using (BenchServer server = road.bench.StartServer("play"))
            {
                Singleton<ClientConfig>.instance.Load("config/clientconfig");
                SignInBench.UseGateway(server);
                var prefab = Resources.LoadByPath("ui/signin/entry scene") as GameObject;
                Assert.IsNotNull(prefab, "the entry scene is a resource");
                GameObject cameraObject = road.bench.Child("interface camera");
                Camera camera = SurfacePixels.AddPixelCamera(cameraObject);
                cameraObject.AddComponentOfType<UICamera>();
                GameObject scene = UIKitTools.AddChild(road.bench.root, prefab);
                try
                {
                    SignInPanel panel = scene.ComponentsInChildren<SignInPanel>(true)[0];
                    Assert.IsTrue(server.Pump(() => { ScriptedInput.Frame(); return panel.GameObjectGetter().activeInHierarchy; }),
                                  "the gateway's answer shows the sign-in window");
                    ScriptedInput.Frames(2);
                    ScreenPictures.Draw(scene, camera);
                    ScreenPictures.Write(Path.Combine(Path.GetTempPath(), "signin-form.ppm"));
                    Assert.Greater(ScreenPictures.Lit(-120, -60, 66, 80), 10, "the account caption");
                    Assert.Greater(ScreenPictures.Lit(-120, -50, 36, 50), 10, "the password caption");
                    Assert.Greater(ScreenPictures.Lit(-95, 20, 1, 15), 10, "the remember captions");
                    byte[] button = SurfacePixels.Read(128 - 55, 128 - 75);
                    Assert.That(button[2], Is.GreaterThan(150), "the blue sign-in button");
                    Assert.IsFalse(panel.startWindow.GameObjectGetter().activeInHierarchy, "the start window waits for the login reply");

                    ScriptedInput.Tap(Part(scene, "account"));
                    ScriptedInput.TypeOnKeyboard("tarnu", true);
                    ScriptedInput.Tap(Part(scene, "password"));
                    ScriptedInput.TypeOnKeyboard("tarnu-password", true);
                    ScriptedInput.Tap(Part(scene, "sign in"));
                    Assert.IsTrue(server.Pump(() => { ScriptedInput.Frame(); return panel.startWindow.opened; }), "the login reply opened the start window");
                    BenchRequest login = server.WaitFor(10102, 1)[0];
                    Assert.AreEqual("tarnu", login.Field(1));
                    Assert.AreEqual("***", login.Field(2), "the server admitted the typed password");
                    Assert.AreEqual("desktop", login.Field(8), "the sample's device value");
                    Assert.IsTrue(panel.startWindow.GameObjectGetter().activeInHierarchy, "the start window shows, for the server list and the roles");
                }
                finally
                {
                    ScreenPictures.RemoveBatches(scene);
                    UICamera.selection = null;
                    ScriptedInput.ReleaseAll();
                }
            }
        }

        static GameObject Part(GameObject scene, string name)
        {
            foreach (Transform part in scene.ComponentsInChildren<Transform>(true))
                if (part.GameObjectGetter().name == name)
                    return part.GameObjectGetter();
            throw new AssertionException("no " + name);
        }
    }
}
