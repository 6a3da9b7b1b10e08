// The guest route against the loopback HTTPS guest service: the registration signed with the test
// key, the credentials in a user-only file (cleared at log-out), the token equal to an independently
// computed MD5 with the guest id as the login's user, the key never sent again, bounded retries, and
// a key too short to sign with.
using System.IO;
using System.Diagnostics;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Menu;
using GameScripts.Screens.SignIn;
using GameScripts.Screens.SignIn.Guest;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class SignInGuestTests
    {
        const string GuestKey = "0123456789abcdefghijklmnopqrstuvwxyzKEY";

        static string StorePath { get { return GuestCredentials.FilePath; } }

        [TearDown]
        public void SharedStore()
        {
            GuestCredentials.Clear();
            GuestCredentials.fileName = GuestCredentials.FileName;
        }

        // The test's own store file: the tests run side by side.
        static SignInBench Road(AccountServicePeer peer, string store)
        {
            GuestCredentials.fileName = store + "-" + GuestCredentials.FileName;
            GuestCredentials.Clear();
            return new SignInBench("signInChannel", "6", GuestAccountService.HostSetting, peer.Host,
                                   GuestAccountService.SigningKeySetting, AccountServicePeer.TestKey);
        }

        static string Mode(string path)
        {
            var stat = Process.Start(new ProcessStartInfo("stat", "-c %a \"" + path + "\"") { RedirectStandardOutput = true, UseShellExecute = false });
            string mode = stat.StandardOutput.ReadToEnd().Trim();
            stat.WaitForExit();
            return mode;
        }

        [Test]
        public void ANewGuestSignsInWithTheDerivedTokenAndItsKeyStaysOnTheDevice()
        {
            using (var peer = new AccountServicePeer("key=" + GuestKey, "", "loginKey=lk1"))
            using (SignInBench road = Road(peer, "new"))
            {
                SignInPanel panel = road.Panel(6);
                panel.ContinueGuestSignIn();
                Assert.IsTrue(AccountRoad.RunUntil(() => panel.channelToken != null), "signed in");
                string id = AccountServicePeer.Field(peer.Forms[0], GuestAccountService.IdField);
                StringAssert.StartsWith(GuestAccountService.IdPrefix, id);
                Assert.AreEqual(AccountServicePeer.Md5(id + AccountServicePeer.TestKey), AccountServicePeer.Field(peer.Forms[0], GuestAccountService.CheckField));
                Assert.AreEqual(AccountServicePeer.Md5(GuestKey.Substring(0, 24) + "|" + id + "|lk1"), panel.channelToken);
                Assert.AreEqual(id, panel.channelUserId, "the login names the guest, not its key");
                StringAssert.StartsWith("POST " + GuestAccountService.LoginKeyPath + " ", peer.Requests[2]);
                for (int i = 1; i < peer.Requests.Length; i++)
                    StringAssert.DoesNotContain(GuestKey, peer.Requests[i], "the key is not sent after registration");
                Assert.AreEqual(id + "\n" + GuestKey + "\n", File.ReadAllText(StorePath));
                Assert.AreEqual("600", Mode(StorePath));
                SystemMenu.DoLogout();
                Assert.IsFalse(File.Exists(StorePath), "cleared at log-out");
            }
        }

        [Test]
        public void AServiceWithoutKeysIsAskedThreeTimesThenTheRouteEnds()
        {
            var boxes = new System.Collections.Generic.List<string>();
            MessageBoxHandler onBox = (text, kind, style) => boxes.Add(text);
            SignInBench.Hub.MessageBox += onBox;
            try
            {
                using (var peer = new AccountServicePeer("", "", "", "key=" + GuestKey))
                using (SignInBench road = Road(peer, "retries"))
                {
                    SignInPanel panel = road.Panel(6);
                    panel.ContinueGuestSignIn();
                    Assert.IsTrue(AccountRoad.RunUntil(() => boxes.Count == 1), "reported");
                    Assert.AreEqual(SignInPanel.GuestUnavailableText, boxes[0]);
                    Assert.IsFalse(AccountRoad.MaskShown);
                    UIKitTestSupport.ScriptedInput.Frame(5.0);
                    UIKitTestSupport.ScriptedInput.Frames(10);
                    Assert.AreEqual(3, peer.Requests.Length, "three attempts, no more");
                    Assert.IsNull(panel.channelToken);
                    Assert.IsFalse(File.Exists(StorePath));
                }
            }
            finally
            {
                SignInBench.Hub.MessageBox -= onBox;
            }
        }

        [Test]
        public void AKeyTooShortToSignWithEndsTheRoute()
        {
            using (var peer = new AccountServicePeer("key=short", "", "loginKey=lk1"))
            using (SignInBench road = Road(peer, "short"))
            {
                SignInPanel panel = road.Panel(6);
                panel.ContinueGuestSignIn();
                Assert.IsTrue(AccountRoad.RunUntil(() => !AccountRoad.MaskShown), "the mask goes");
                UIKitTestSupport.ScriptedInput.Frames(10);
                Assert.IsNull(panel.channelToken);
                foreach (string request in peer.Requests)
                    StringAssert.DoesNotStartWith("POST " + GuestAccountService.LoginKeyPath, request);
            }
        }
    }
}
