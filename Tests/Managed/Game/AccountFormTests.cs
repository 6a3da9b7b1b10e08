// The account form's modes keep each mode's typed texts and point the action button; the code
// countdown shows whole seconds and then text 9458; 11-digit numbers.
using GameScreenBench;
using GameScripts.Screens.SignIn;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class AccountFormTests
    {
        static AccountFormModes Form(ScreenBench bench, SignInPanel panel)
        {
            GameObject owner = bench.Child("account form");
            var form = owner.AddComponentOfType<AccountFormModes>();
            form.signInPanel = panel;
            form.accountEntry = UIKitTools.AddChild(owner).AddComponentOfType<UITextWidget>();
            form.passwordEntry = UIKitTools.AddChild(owner).AddComponentOfType<UITextWidget>();
            form.imageA = UIKitTools.AddChild(owner).AddComponentOfType<UIImageWidget>();
            form.imageB = UIKitTools.AddChild(owner).AddComponentOfType<UIImageWidget>();
            form.modeObject = UIKitTools.AddChild(owner);
            form.modeObject.AddComponentOfType<BoxCollider>();
            form.codeButtonImage = UIKitTools.AddChild(owner).AddComponentOfType<UIImageWidget>();
            form.countdownLabel = UIKitTools.AddChild(owner).AddComponentOfType<UITextWidget>();
            GameObject action = UIKitTools.AddChild(owner);
            action.AddComponentOfType<UINotifySender>();
            form.actionButton = action.transform;
            form.labelB = UIKitTools.AddChild(owner).AddComponentOfType<UITextWidget>();
            form.labelC = UIKitTools.AddChild(owner).AddComponentOfType<UITextWidget>();
            form.secondButton = UIKitTools.AddChild(owner);
            form.secondButton.AddComponentOfType<UINotifySender>();
            form.movable = UIKitTools.AddChild(owner).transform;
            return form;
        }

        static UINotifySender Click(Component button) { return button.GameObjectGetter().GetComponent(typeof(UINotifySender)) as UINotifySender; }

        [Test]
        public void SwitchingModesKeepsEachModesTexts()
        {
            using (var road = new SignInBench("signInChannel", "0"))
            {
                SignInPanel panel = road.Panel(0);
                AccountFormModes form = Form(road.bench, panel);
                form.ShowSignInMode();
                Assert.AreSame(form.accountEntry, panel.accountLabel, "the panel reads the form's entries");
                Assert.AreSame(panel.GameObjectGetter(), Click(form.actionButton).target);
                Assert.IsTrue(form.passwordEntry.Password, "masked in the sign-in mode");
                Assert.AreEqual(-96f, form.movable.GameObjectGetter().transform.LocalPositionGetter().y);
                form.accountEntry.SetText("signed");
                form.passwordEntry.SetText("pass");

                form.ShowSecondMode();
                Assert.AreEqual(new[] { "", "" }, new[] { form.accountEntry.GetText(), form.passwordEntry.GetText() }, "the second mode's own texts");
                Assert.AreSame(form.GameObjectGetter(), Click(form.actionButton).target);
                Assert.IsFalse(form.passwordEntry.Password);
                Assert.IsTrue(form.modeObject.active, "the code button");
                Assert.IsFalse(form.secondButton.active);
                Assert.AreEqual(-63f, form.movable.GameObjectGetter().transform.LocalPositionGetter().y);
                form.accountEntry.SetText("12345678901");

                form.ShowSignInMode();
                Assert.AreEqual(new[] { "signed", "pass" }, new[] { form.accountEntry.GetText(), form.passwordEntry.GetText() }, "restored");
                Assert.IsFalse(form.modeObject.active);

                form.ShowSecondMode();
                Assert.AreEqual("12345678901", form.accountEntry.GetText(), "the second mode's texts come back too");

                form.ShowThirdMode();
                Assert.AreEqual(new[] { "", "" }, new[] { form.accountEntry.GetText(), form.passwordEntry.GetText() }, "cleared");
                Assert.AreEqual(AccountFormModes.ThirdActionMessage, Click(form.actionButton).functionName);
                Assert.AreEqual(AccountFormModes.ThirdButtonMessage, Click(form.secondButton.transform).functionName);
            }
        }

        [Test]
        public void TheCountdownShowsWholeSecondsThenText9458()
        {
            using (var road = new SignInBench())
            {
                AccountFormModes form = Form(road.bench, null);
                var collider = form.modeObject.GetComponent(typeof(Collider)) as Collider;
                collider.enabled = false;
                form.counting = true;
                form.countdown = 2.5f;
                var shown = new System.Collections.Generic.List<string>();
                for (int step = 0; step < 8 && form.counting; step++)
                {
                    form.TickCountdown(0.5f);
                    if (shown.Count == 0 || shown[shown.Count - 1] != form.countdownLabel.GetText())
                        shown.Add(form.countdownLabel.GetText());
                }
                CollectionAssert.AreEqual(new[] { "2 s", "1 s", "0 s", FixtureTexts.Format(9458) }, shown);
                Assert.IsFalse(form.counting);
                Assert.IsTrue(collider.enabled, "the code button can be pressed again");
                Assert.AreEqual(AccountFormModes.CodeButtonSprite, form.codeButtonImage.GetSpriteName());
            }
        }

        [Test]
        public void ElevenDigitsExactly()
        {
            var cases = new[] { new object[] { "12345678901", true }, new object[] { "1234567890", false }, new object[] { "1234567890 1", false },
                                new object[] { "123456 8901", false }, new object[] { "123456789012", false }, new object[] { "1234567890a", false },
                                new object[] { "", false }, new object[] { null, false } };
            foreach (object[] c in cases)
                Assert.AreEqual((bool)c[1], AccountFormModes.IsElevenDigits((string)c[0]), "\"" + c[0] + "\"");
        }
    }
}
