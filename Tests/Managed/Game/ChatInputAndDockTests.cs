// The chat's input bar, emoticon picker and channel options, and the dock on the chat root: the
// picker's grid, a picked code in the input in use, the picker's tween, the three dock layouts, and
// the hub's player choice and hide request.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Chat;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class ChatInputAndDockTests
    {
        ChatBench chat;

        [SetUp] public void Open() { chat = new ChatBench(); }

        [TearDown] public void Close() { chat.Dispose(); }

        ChatInputBar InputBar()
        {
            var bar = chat.Load(ChatBench.InputBarPath).GetComponent<ChatInputBar>();
            bar.pickerPanel.GetComponent<EmoticonPicker>().Build();
            return bar;
        }

        [Test]
        public void ThePickerLaysTheCodesOutEightToARowOf52By52()
        {
            var picker = InputBar().pickerPanel.GetComponent<EmoticonPicker>();
            Assert.AreEqual(16, picker.items.Length);
            Assert.AreEqual(new Vector3(-365, 43, -1), picker.items[0].transform.LocalPositionGetter());
            Assert.AreEqual(new Vector3(-365 + 52, 43, -1), picker.items[1].transform.LocalPositionGetter());
            Assert.AreEqual(new Vector3(-365, -9, -1), picker.items[8].transform.LocalPositionGetter(), "code 8: row 1, column 0");
            Assert.AreEqual(new Vector3(-365 + 7 * 52, -9, -1), picker.items[15].transform.LocalPositionGetter(), "code 15: row 1, column 7");
            var sender = picker.items[15].GetComponent<ClickMessageSender>();
            Assert.AreEqual("/e015", sender.parameter);
            Assert.AreEqual("emo15", picker.items[15].SearchComponentInChildren<UIImageWidget>().GetSpriteName());
            picker.Build();
            Assert.AreEqual(16, picker.itemParent.transform.childCount, "built once");
        }

        [Test]
        public void APickedCodeGoesToTheInputInUseAndThePickerTweensOpenAndShut()
        {
            ChatInputBar bar = InputBar();
            bar.messageInput.SetText("hi ");
            GameObject button = bar.pickerPanel.GetComponent<EmoticonPicker>().items[1];
            button.GetComponent<ClickMessageSender>().OnClick();
            Assert.AreEqual("hi /e001", bar.messageInput.text);
            Assert.IsTrue(bar.pickerOpen, "the first toggle opens");
            var tween = bar.pickerPanel.GetComponent<UIScaleTransition>();
            Assert.AreEqual(0.2f, tween.duration, 1e-6f);
            Assert.AreEqual(1f, tween.toValue.y);
            Assert.AreEqual(RepeatStyle.Once, tween.style);

            bar.messageInput.GameObjectGetter().SetActive(false);
            bar.privateInput.SetText("psst ");
            bar.OnEmoticonPicked("/e003");
            Assert.AreEqual("psst /e003", bar.privateInput.text, "private chat: the private input");
            Assert.AreEqual("hi /e001", bar.messageInput.text);
            Assert.IsFalse(bar.pickerOpen);
            Assert.AreEqual(0.0001f, tween.toValue.y, 1e-7f);
        }

        [Test]
        public void ThePrivateOptionSwapsTheInputsWithoutClearingThem()
        {
            ChatWindow window = chat.Window();
            // Typed into the fields' inputs, as a player does.
            TypedText.Set(window.inputText, "typed");
            TypedText.Set(window.privateBar.messageInput, "secret");
            ChannelOption option = window.channelSelector.options[2].GetComponent<ChannelOption>();
            option.OnClick();
            Assert.AreEqual(3, window.sendChannel);
            Assert.IsTrue(window.privateBar.GameObjectGetter().activeSelf);
            Assert.IsFalse(window.inputText.GameObjectGetter().activeSelf);
            Assert.AreEqual(new[] { "typed", "secret" }, new[] { TypedText.Get(window.inputText), window.privateBar.GetMessage() });
            Assert.IsFalse(window.channelSelector.expanded);
        }

        [Test]
        public void ASelectedFieldGivesItsTextWithoutTheCaret()
        {
            ChatWindow window = chat.Window();
            UITextInput input = window.inputText.GetComponent<UITextInput>();
            input.selected = true;
            TypedText.Set(window.inputText, "hello");
            Assert.AreEqual("hello" + input.caretText, window.inputText.GetText(), "the label shows the caret");
            Assert.AreEqual("hello", TypedText.Get(window.inputText));
            input.selected = false;
        }

        [Test]
        public void AFieldsHintShowsOnlyWhileItIsEmptyAndNotSelected()
        {
            ChatWindow window = chat.Window();
            UITextInput input = window.inputText.GetComponent<UITextInput>();
            GameObject hint = window.inputText.GetComponent<GameScripts.Widgets.InputHint>().hint;
            ScriptedInput.Frame();
            Assert.IsTrue(hint.activeSelf, "empty: the hint says what the field takes");
            Assert.AreEqual("", TypedText.Get(window.inputText), "the hint is not the field's text");
            input.selected = true;
            ScriptedInput.Frame();
            Assert.IsFalse(hint.activeSelf, "selected for typing: the caret shows, not the hint");
            input.selected = false;
            TypedText.Set(window.inputText, "hello");
            ScriptedInput.Frame();
            Assert.IsFalse(hint.activeSelf, "holding text");
            TypedText.Set(window.inputText, "");
            ScriptedInput.Frame();
            Assert.IsTrue(hint.activeSelf, "emptied again");
        }

        [TestCase(1, ScreenSide.BottomLeft, 310f, 20f + 20f, TestName = "mode 1: side 0, the button right and lifted by the offset")]
        [TestCase(2, ScreenSide.BottomRight, -300f, 20f, TestName = "mode 2: side 6, the button left")]
        [TestCase(0, ScreenSide.Bottom, 0f, 20f + 10f, TestName = "any other mode: side 7, the button centred and lifted by 10")]
        public void TheLauncherAppliesADockLayout(int mode, ScreenSide side, float x, float y)
        {
            GameObject chatRoot = chat.Load(ChatBench.ChatPath);
            var dock = chatRoot.GetComponent<ChatDock>();
            Transform button = dock.launcherButton.TransformGetter();
            button.LocalPositionSetter(new Vector3(0, 0, 0));
            dock.baseY = 20f;
            var launcher = chat.bench.Child("launcher").AddComponentOfType<ChatLauncher>();
            launcher.chatRoot = chatRoot;
            launcher.dockMode = mode;
            launcher.ApplyDock();
            Assert.AreEqual(side, dock.anchor.side);
            Assert.AreEqual(new Vector2(x, mode == 2 ? 0f : y), new Vector2(button.LocalPositionGetter().x, button.LocalPositionGetter().y));
        }

        [Test]
        public void AChosenPlayerOpensPrivateChatAndAHideRequestFoldsTheChat()
        {
            GameObject chatRoot = chat.Load(ChatBench.ChatPath);
            var dock = chatRoot.GetComponent<ChatDock>();
            ChatWindow window = dock.window;
            window.HideWindow();
            Assert.IsTrue(dock.launcherButton.GameObjectGetter().activeSelf);
            GameEventHub.RaisePlayerTargetChosen(new PlayerTarget("Mira", 42));
            Assert.IsTrue(window.GameObjectGetter().activeSelf);
            Assert.AreEqual(3, window.sendChannel);
            Assert.AreEqual("Mira", window.privateBar.GetTarget());
            Assert.AreEqual(42L, window.privateTargetId);

            GameEventHub.RaiseChatHideRequest();
            Assert.IsFalse(window.GameObjectGetter().activeSelf);
            Assert.IsTrue(dock.launcherButton.GameObjectGetter().activeSelf);
        }

        [Test]
        public void TheLauncherLoadsTheChatFoldedBehindItsButton()
        {
            var launcher = chat.bench.Child("launcher").AddComponentOfType<ChatLauncher>();
            launcher.dockMode = 2;
            launcher.SendMessage("Start", null, 0);
            Assert.IsNotNull(launcher.chatRoot);
            Assert.AreEqual(-10f, launcher.chatRoot.transform.LocalPositionGetter().z);
            Assert.IsFalse(launcher.window.GameObjectGetter().activeSelf, "the window starts folded");
            Assert.IsTrue(launcher.dock.launcherButton.GameObjectGetter().activeSelf);
            Assert.AreEqual(ScreenSide.BottomRight, launcher.dock.anchor.side);
            Assert.AreSame(launcher.dock.launcherButton.GameObjectGetter(), launcher.chatTabs.GameObjectGetter(), "the launcher button's link");

            launcher.chatRoot.transform.LocalPositionSetter(new Vector3(120, 0, -10));
            launcher.window.GameObjectGetter().SetActive(true);
            Assert.AreEqual(-120f, launcher.window.TransformGetter().LocalPositionGetter().x, "the window aligns itself to the screen's middle");
        }

        [Test]
        public void TheOwnPlayerOpensNoPrivateChat()
        {
            ChatWindow window = chat.Window();
            window.StartPrivateChat(ChatBench.OwnName, (int)ChatBench.OwnId, 0);
            Assert.AreEqual(1, window.sendChannel);
        }
    }
}
