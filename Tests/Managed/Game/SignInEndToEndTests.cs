// The sample's entry scene end to end against the test server's play scenario (what the player
// serves): the gateway's answer shows the sign-in form, typed account and password and a tap on the
// sign-in button sign in (typed on the on-screen keyboard: the player reports the handheld
// platform), and the reply opens the start window. The form is drawn offscreen and
// read back (its captions and button lit; the picture is written as signin-form.ppm to the temporary
// folder).
using System.IO;
using System.Text;
using GameScreenBench;
using GameScripts.Net;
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
                    Draw(scene, camera);
                    WritePicture(Path.Combine(Path.GetTempPath(), "signin-form.ppm"));
                    Assert.Greater(Lit(-120, -60, 66, 80), 10, "the account caption");
                    Assert.Greater(Lit(-120, -50, 36, 50), 10, "the password caption");
                    Assert.Greater(Lit(-95, 20, 1, 15), 10, "the remember captions");
                    byte[] button = SurfacePixels.Read(128 - 55, 128 - 75);
                    Assert.That(button[2], Is.GreaterThan(150), "the blue sign-in button");
                    Assert.AreEqual(0, Lit(-70, 40, -114, -98), "the start window waits for the login reply");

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
                    ScriptedInput.Frames(2);
                    Draw(scene, camera);
                    Assert.Greater(Lit(-70, 40, -114, -98), 10, "the start window's caption");
                }
                finally
                {
                    foreach (UIDrawPanel drawPanel in scene.ComponentsInChildren<UIDrawPanel>(true))
                        foreach (UIDrawBatch batch in drawPanel.GetDrawCalls().ToArray())
                            TarnuEngine.Object.DestroyImmediate(batch.GameObjectGetter(), false);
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

        static void Draw(GameObject scene, Camera camera)
        {
            foreach (UIDrawPanel drawPanel in scene.ComponentsInChildren<UIDrawPanel>(true))
                drawPanel.FrameUpdate();
            camera.Render();
        }

        // Pixels of the world box [x0, x1) x [y0, y1) lit like the white glyphs.
        static int Lit(int x0, int x1, int y0, int y1)
        {
            int lit = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    byte[] pixel = SurfacePixels.Read(128 + x, 128 + y);
                    lit += pixel[0] > 128 && pixel[1] > 128 && pixel[2] > 128 ? 1 : 0;
                }
            return lit;
        }

        static void WritePicture(string path)
        {
            using (var file = new FileStream(path, FileMode.Create))
            {
                byte[] header = Encoding.ASCII.GetBytes("P6\n256 256\n255\n");
                file.Write(header, 0, header.Length);
                for (int y = 255; y >= 0; --y)
                    for (int x = 0; x < 256; ++x)
                        file.Write(SurfacePixels.Read(x, y), 0, 3);
            }
        }
    }
}
