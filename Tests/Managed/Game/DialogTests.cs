// The two-line dialog's buttons, with and without a receiver, and the dialogs over the notice
// prefab: text, title, depth, one button and the owner told of the press.
using GameScreenBench;
using GameScripts.Screens.Dialogs;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    public class DialogAnswerReceiver : MonoBehaviour
    {
        public string answers = "";
        public void OnYes() { answers += "yes "; }
        public void OnNo() { answers += "no "; }
        public void OnNoticeSecondButton() { answers += "pressed "; }
    }

    [TestFixture]
    public class DialogTests
    {
        ScreenBench bench;
        GameObject parent;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            parent = bench.Child("dialogs");
        }

        [TearDown] public void Close() { bench.Dispose(); }

        TwoLineDialog MakeTwoLineDialog()
        {
            GameObject holder = UIKitTools.AddChild(parent);
            GameObject extra = UIKitTools.AddChild(holder);
            holder.SetActiveRecursively(false);
            var dialog = holder.AddComponentOfType<TwoLineDialog>();
            dialog.titleLabel = UIKitTools.AddChild(holder).AddComponentOfType<UITextWidget>();
            dialog.bodyLabel = UIKitTools.AddChild(holder).AddComponentOfType<UITextWidget>();
            dialog.extra = extra;
            holder.SetActiveRecursively(true);
            return dialog;
        }

        [TestCase(true, "OnYes", "yes ")]
        [TestCase(false, "OnNo", "no ")]
        [TestCase(true, "Unheard", "")]
        public void EitherButtonAnswersAndClosesTheDialog(bool confirm, string message, string answered)
        {
            var receiver = bench.Child("receiver").AddComponentOfType<DialogAnswerReceiver>();
            TwoLineDialog dialog = MakeTwoLineDialog();
            Assert.IsFalse(dialog.extra.activeSelf, "the extra object starts hidden");
            dialog.Setup("title", "body", receiver.GameObjectGetter(), confirm ? message : "OnYes", confirm ? "OnNo" : message);
            Assert.AreEqual(new[] { "title", "body" }, new[] { dialog.titleLabel.GetText(), dialog.bodyLabel.GetText() });
            dialog.ShowExtra();
            Assert.IsTrue(dialog.extra.activeSelf);
            if (confirm)
                dialog.OnConfirm();
            else
                dialog.OnCancel();
            Assert.AreEqual(answered, receiver.answers);
            ScriptedInput.Frame();
            Assert.IsTrue(dialog == null, "closed");
        }

        [Test]
        public void ADialogWithoutAReceiverStillClosesByItsButtons()
        {
            TwoLineDialog dialog = MakeTwoLineDialog();
            dialog.Setup("title", "body", null, "OnYes", "OnNo");
            dialog.OnCancel();
            ScriptedInput.Frame();
            Assert.IsTrue(dialog == null);
        }

        public enum Form { MessageAtDepth, MessageWithOwner, Reward, RewardWithOwner }

        [TestCase(Form.MessageAtDepth, -200f, false)]
        [TestCase(Form.MessageWithOwner, -100f, true)]
        [TestCase(Form.Reward, -500f, false)]
        [TestCase(Form.RewardWithOwner, -500f, true)]
        public void TheDialogsShowTextAndTitleAtTheirDepthWithOneButton(Form form, float z, bool tellsOwner)
        {
            var owner = bench.Child("owner").AddComponentOfType<DialogAnswerReceiver>();
            GameObject ownerObject = owner.GameObjectGetter();
            GameObject dialog;
            switch (form)
            {
                case Form.MessageAtDepth: dialog = MessageDialog.Show("text", "title", parent, -200); break;
                case Form.MessageWithOwner: dialog = MessageDialog.Show("text", "title", parent, ownerObject); break;
                case Form.Reward: dialog = new RewardDialog("text", "title", parent, -500).dialog; break;
                default: dialog = new RewardDialog("text", "title", ownerObject, parent, -500).dialog; break;
            }
            ToastPopup popup = dialog.GetComponent<ToastPopup>();
            Assert.AreEqual(new[] { "text", "title" }, new[] { popup.GetText(), popup.titleLabel.GetText() });
            Assert.AreEqual(z, ScreenBench.LocalPosition(dialog).z);
            Assert.AreSame(parent.transform, dialog.transform.parent);
            Assert.IsFalse(popup.firstButton.GameObjectGetter().activeSelf, "one button");
            popup.OnSecondButton();
            Assert.AreEqual(tellsOwner ? "pressed " : "", owner.answers);
        }
    }
}
