// The sign-in panel's account-service route against a loopback HTTPS peer that checks the signature
// with the test key: the sign-in button's verification and its posted fields, 300 signing in with
// the token, 202 asking once more with the password as typed (and only once), the other codes'
// message boxes and the waiting mask, a stalled service timing out, and nothing posted to a
// plain-http address or without a key.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Net.Web;
using GameScripts.Screens.SignIn;
using GameScripts.Screens.SignIn.Accounts;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class SignInAccountServiceTests
    {
        const string Account = "player_1";
        const string Password = "pass word";

        static SignInBench Road(AccountServicePeer peer, string address)
        {
            return new SignInBench("signInChannel", "14", AccountServiceForm.AddressSetting, address ?? peer.Url("/verify"),
                                   AccountServiceForm.SigningKeySetting, AccountServicePeer.TestKey, "deviceValue", "bench");
        }

        [Test]
        public void Code300SignsInWithTheTokenOfACorrectlySignedForm()
        {
            using (var peer = new AccountServicePeer("code=300&token=tok-300"))
            using (SignInBench road = Road(peer, null))
            using (BenchServer server = road.bench.StartServer())
            {
                SignInBench.Hub.gatewayAnswered = true;
                SignInPanel panel = road.Panel(14);
                SignInBench.Type(panel, Account, Password);
                panel.StartSignIn();
                Assert.IsTrue(AccountRoad.MaskShown, "the mask while the service answers");
                Assert.IsTrue(AccountRoad.RunUntil(() => panel.channelSignInStarted), "signed in");
                Assert.AreEqual("tok-300", panel.channelToken);
                Assert.IsTrue(server.Pump(() => { panel.Step(0f); return server.Requests().Exists(r => r.id == 10102); }), "the login goes out");
                Assert.AreEqual("tok-300", server.WaitFor(10102, 1)[0].Field(3));
                List<KeyValuePair<string, string>> form = peer.Forms[0];
                Assert.IsTrue(peer.signatureMatched[0], "the peer's signature matches");
                var keys = new List<string>();
                form.ForEach(pair => keys.Add(pair.Key));
                CollectionAssert.AreEqual(new[] { "act", "account", "password", "game", "zone", "marker", "platform", "sign" }, keys);
                Assert.AreEqual(SignInPanel.FirstVerifyAction, AccountServicePeer.Field(form, "act"));
                Assert.AreEqual(AccountServicePeer.Md5(Password), AccountServicePeer.Field(form, "password"), "the first form sends the digest");
                Assert.AreEqual(SignInPanel.PayloadMarker, AccountServicePeer.Field(form, "marker"));
                StringAssert.StartsWith("POST /verify ", peer.Requests[0]);
                StringAssert.DoesNotContain(AccountServicePeer.TestKey, peer.Requests[0], "the key is not posted");
            }
        }

        // replies, forms posted, the message box text id (0: none), mask shown after, signed in
        static readonly object[] Codes =
        {
            new object[] { new[] { "code=202", "code=300&token=t2" }, 2, 0, true, true },
            new object[] { new[] { "code=202", "code=202", "code=300&token=t3" }, 2, 0, false, false },
            new object[] { new[] { "code=101" }, 1, SignInPanel.WrongAccountTextId, false, false },
            new object[] { new[] { "code=102" }, 1, SignInPanel.WrongPasswordTextId, false, false },
            new object[] { new[] { "code=205" }, 1, SignInPanel.LockedAccountTextId, false, false },
            new object[] { new[] { "code=201" }, 1, 0, false, false },
            new object[] { new[] { "code=x" }, 1, 0, false, false },
            new object[] { new[] { "token=no-code" }, 1, 0, true, false },
        };

        [TestCaseSource("Codes")]
        public void EachResultCodeEndsAsItShould(string[] replies, int posted, int boxTextId, bool maskAfter, bool signedIn)
        {
            var boxes = new List<string>();
            MessageBoxHandler onBox = (text, kind, style) => boxes.Add(text + "|" + kind + "|" + style);
            SignInBench.Hub.MessageBox += onBox;
            try
            {
                using (var peer = new AccountServicePeer(replies))
                using (SignInBench road = Road(peer, null))
                {
                    int slot = FixtureTexts.LastId;
                    foreach (int id in new[] { SignInPanel.WrongAccountTextId, SignInPanel.WrongPasswordTextId, SignInPanel.LockedAccountTextId })
                        FixtureTexts.SetRowAt(slot--, id, "box " + id);
                    SignInPanel panel = road.Panel(14);
                    SignInBench.Type(panel, Account, Password);
                    panel.VerifyAccountLogin();
                    AccountRoad.RunUntil(() => peer.Forms.Count == posted && WebRequestQueue.AttachTo(panel.GameObjectGetter()).queue.Count == 0);
                    for (int i = 0; i < 20; ++i)
                        ScriptedInput.Frame();
                    Assert.AreEqual(posted, peer.Forms.Count, "forms posted");
                    if (posted == 2)
                    {
                        Assert.AreEqual(SignInPanel.SecondVerifyAction, AccountServicePeer.Field(peer.Forms[1], "act"));
                        Assert.AreEqual(Password, AccountServicePeer.Field(peer.Forms[1], "password"), "the second form sends the password as typed");
                        Assert.IsTrue(peer.signatureMatched[1]);
                    }
                    CollectionAssert.AreEqual(boxTextId == 0 ? new string[0] : new[] { "box " + boxTextId + "|0|4" }, boxes);
                    Assert.AreEqual(maskAfter, AccountRoad.MaskShown, "the waiting mask");
                    Assert.AreEqual(signedIn, panel.channelSignInStarted, "signed in");
                }
            }
            finally
            {
                SignInBench.Hub.MessageBox -= onBox;
            }
        }

        [Test]
        public void AStalledServiceTimesOutAsAnErrorAndTheMaskRunsOut()
        {
            using (var peer = new AccountServicePeer(true, "code=300&token=late"))
            using (SignInBench road = Road(peer, null))
            {
                SignInPanel panel = road.Panel(14);
                SignInBench.Type(panel, Account, Password);
                panel.VerifyAccountLogin();
                WebRequestQueue queue = WebRequestQueue.AttachTo(panel.GameObjectGetter());
                Assert.IsTrue(AccountRoad.RunUntil(() => peer.Forms.Count == 1), "posted");
                ScriptedInput.Frame(WebRequestQueue.DefaultTimeoutSeconds + 0.5);
                ScriptedInput.Frame();
                Assert.AreEqual(0, queue.queue.Count, "the request ended");
                Assert.IsFalse(panel.channelSignInStarted);
            }
        }

        [Test]
        public void NothingIsPostedOverPlainHttpOrWithoutAKey()
        {
            using (var peer = new AccountServicePeer("code=300&token=t"))
            {
                string plain = peer.Url("/verify").Replace("https://", "http://");
                using (SignInBench road = Road(peer, plain))
                {
                    SignInPanel panel = road.Panel(14);
                    SignInBench.Type(panel, Account, Password);
                    panel.VerifyAccountLogin();
                    Assert.IsFalse(AccountRoad.MaskShown, "refused at once");
                }
                using (var road = new SignInBench("signInChannel", "14", AccountServiceForm.AddressSetting, peer.Url("/verify")))
                {
                    SignInPanel panel = road.Panel(14);
                    SignInBench.Type(panel, Account, Password);
                    panel.VerifyAccountLogin();
                    Assert.IsFalse(AccountRoad.MaskShown, "no key, no form");
                }
                for (int i = 0; i < 10; ++i)
                    ScriptedInput.Frame();
                Assert.AreEqual(0, peer.Requests.Length);
            }
        }
    }
}
