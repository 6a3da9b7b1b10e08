// The registration form against the loopback HTTPS account peer: the pattern checks before anything
// is posted, the codes that sign in and those that show a message box (with the waiting mask's
// state), a code that is no number, and a failed request hiding the mask.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Net.Web;
using GameScripts.Screens.SignIn;
using GameScripts.Screens.SignIn.Accounts;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class AccountRegisterFormTests
    {
        sealed class Form : System.IDisposable
        {
            public readonly AccountServicePeer peer;
            public readonly SignInBench road;
            public readonly SignInPanel panel;
            public readonly AccountRegisterForm form;
            public readonly List<string> boxes = new List<string>();
            public readonly List<int> messages = new List<int>();
            readonly MessageBoxHandler onBox;
            readonly TextMessageHandler onMessage;

            public Form(string address, params string[] replies)
            {
                peer = new AccountServicePeer(replies);
                road = new SignInBench("signInChannel", "0", AccountServiceForm.AddressSetting, address ?? peer.Url("/register"),
                                       AccountServiceForm.SigningKeySetting, AccountServicePeer.TestKey);
                int slot = FixtureTexts.LastId;
                foreach (int id in new[] { AccountRegisterForm.TakenAccountTextId, SignInPanel.WrongPasswordTextId, SignInPanel.WrongAccountTextId })
                    FixtureTexts.SetRowAt(slot--, id, "text " + id);
                foreach (int id in new[] { AccountRegisterForm.EmptyAccountTextId, AccountRegisterForm.EmptyPasswordTextId, AccountRegisterForm.BadAccountTextId })
                    FixtureTexts.SetRow(id, "text " + id, GameEventHub.GeneralBit);
                panel = road.Panel(0);
                GameObject owner = road.bench.Child("register form");
                form = owner.AddComponentOfType<AccountRegisterForm>();
                form.signInObject = panel.GameObjectGetter();
                form.accountInput = UIKitTools.AddChild(owner).AddComponentOfType<UITextInput>();
                form.passwordInput = UIKitTools.AddChild(owner).AddComponentOfType<UITextInput>();
                onBox = (text, kind, style) => boxes.Add(text);
                onMessage = (id, text, kind) => messages.Add(id);
                SignInBench.Hub.MessageBox += onBox;
                SignInBench.Hub.TextMessage += onMessage;
            }

            public void Submit(string account, string password)
            {
                form.accountInput.SetText(account);
                form.passwordInput.SetText(password);
                WaitMaskOn();
                form.Submit();
            }

            public void WaitMaskOn() { GameScripts.Screens.WaitMask.Show(10f, true); }

            public bool Settle()
            {
                WebRequestQueue queue = panel.GameObjectGetter().GetComponent(typeof(WebRequestQueue)) as WebRequestQueue;
                return AccountRoad.RunUntil(() => queue == null || (queue.queue.Count == 0 && !queue.busy));
            }

            public void Dispose()
            {
                SignInBench.Hub.MessageBox -= onBox;
                SignInBench.Hub.TextMessage -= onMessage;
                road.Dispose();
                peer.Dispose();
            }
        }

        static string Box(int id) { return ExlTableSet.LookupText(id); }

        // account, password -> text message, message box text id (0: none), posted
        static readonly object[] Checks =
        {
            new object[] { "bad name!", "secret1", AccountRegisterForm.BadAccountTextId, 0, false },
            new object[] { "good_name", "bad pass!", 0, SignInPanel.WrongPasswordTextId, false },
            new object[] { "", "secret1", 0, AccountRegisterForm.EmptyAccountTextId, false },
            new object[] { "good_name", "", 0, AccountRegisterForm.EmptyPasswordTextId, false },
            new object[] { "good_name", "secret1", 0, 0, true },
        };

        [TestCaseSource("Checks")]
        public void EntriesAreCheckedBeforeAnythingIsPosted(string account, string password, int message, int box, bool posted)
        {
            using (var f = new Form(null, "code=300&token=t"))
            {
                f.Submit(account, password);
                f.Settle();
                CollectionAssert.AreEqual(message == 0 ? new int[0] : new[] { message }, f.messages);
                CollectionAssert.AreEqual(box == 0 ? new string[0] : new[] { Box(box) }, f.boxes);
                Assert.AreEqual(posted ? 1 : 0, f.peer.Forms.Count);
            }
        }

        // reply -> signed in, message box text (null: none), mask shown after
        static readonly object[] Replies =
        {
            new object[] { "code=300&token=r300", true, null, true },
            new object[] { "code=202&token=r202", true, null, true },
            new object[] { "code=203&token=r203", true, null, true },
            new object[] { "code=204&token=r204", true, null, true },
            new object[] { "code=201", false, "text -100003", true },
            new object[] { "code=102", false, "text -100008", false },
            new object[] { "code=200", false, null, false },
            new object[] { "code=x", false, AccountRegisterForm.RequestFailedText, false },
        };

        [TestCaseSource("Replies")]
        public void EachCodeEndsTheRegistrationAsItShould(string reply, bool signedIn, string box, bool maskAfter)
        {
            using (var f = new Form(null, reply))
            {
                f.Submit("good_name", "secret1");
                Assert.IsTrue(f.Settle());
                Assert.AreEqual(1, f.peer.Forms.Count);
                Assert.IsTrue(f.peer.signatureMatched[0], "signed with the configured key");
                Assert.AreEqual("reg", AccountServicePeer.Field(f.peer.Forms[0], "act"));
                Assert.AreEqual("secret1", AccountServicePeer.Field(f.peer.Forms[0], "password"));
                Assert.AreEqual(signedIn, f.panel.channelSignInStarted);
                if (signedIn)
                {
                    Assert.AreEqual(reply.Substring(reply.IndexOf("token=") + 6), f.panel.channelToken);
                    Assert.AreEqual("good_name", f.panel.accountLabel.GetText(), "the sign-in form takes the new account");
                }
                CollectionAssert.AreEqual(box == null ? new string[0] : new[] { box }, f.boxes);
                Assert.AreEqual(maskAfter, AccountRoad.MaskShown, "the waiting mask");
            }
        }

        [Test]
        public void AFailedRequestHidesTheMaskAndSaysSo()
        {
            string gone;
            using (var closed = new AccountServicePeer())
                gone = closed.Url("/register");
            using (var f = new Form(gone))
            {
                f.Submit("good_name", "secret1");
                Assert.IsTrue(AccountRoad.RunUntil(() => f.boxes.Count == 1));
                CollectionAssert.AreEqual(new[] { AccountRegisterForm.RequestFailedText }, f.boxes);
                Assert.IsFalse(AccountRoad.MaskShown);
                f.form.Submit();
                Assert.IsTrue(AccountRoad.RunUntil(() => f.boxes.Count == 2), "the form stays usable");
            }
        }
    }
}
