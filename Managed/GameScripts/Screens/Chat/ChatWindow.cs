// The chat panel: the hub's chat history filtered by the view channel (0 shows every channel), a line
// for every new message, the send channel (1 world, 2 union, 3 private), sending, private
// conversations, the quick phrases and the name popup. Its limit on the history is shared with the
// hub's chat log.
using System;
using System.Collections;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    [Serializable]
    public class ChatTab
    {
        public UIButtonMessage button;
        public int channel;
    }

    public class ChatWindow : MonoBehaviour
    {
        public const string ShowChannelMethod = "ShowChannel";
        public const string PhrasePickedMethod = "OnPhrasePicked";
        public const string DefaultPhraseButtonPath = "ui/chat/phrase button";
        public const int WorldChannel = 1, UnionChannel = 2, PrivateChannel = 3;
        public const int OwnNameTextId = 28;
        public const int EmptyTargetTextId = 3241;
        public const int EmptyMessageTextId = 3242;
        public const int NoUnionTextId = -400015;
        public const int NoUnionNoticeKind = 4;
        public const int SelectorTextBase = 20;
        public const float EmoticonRowExtra = 10f;
        public const float NamePopupZ = -60f;
        public const float SpringStrength = 13f;
        public static readonly int[] TabTextIds = { 25, 21, 22, 23 };

        public string phraseButtonPath = DefaultPhraseButtonPath;
        public string privateTargetName = "";
        public ChatTab[] tabs;
        public UITextWidget inputText;
        public GameObject content;
        public GameObject linePrefab;
        public PrivateChatBar privateBar;
        public UIDrawPanel clipPanel;
        public UIBitmapFont inputFont;
        public GameObject namePopup;
        public GameObject panelRoot;
        public Component launcher;
        public UITextWidget[] tabLabels;
        public ChannelSelector channelSelector;
        public GameObject phrasePanel;
        // Says that the channel shown has no message yet; hidden by its first line.
        public GameObject emptyNotice;
        public int lineCount;
        public int viewChannel = 1;
        public long privateTargetId = -1;
        public float lastLineHeight = 67f;
        public float contentHeight;
        public int sendChannel = 1;
        // The newest history entry the lines stand for: any text message raises the event that adds
        // a line, and one that brought no chat entry must not add the last one again.
        ChatEntry newestShown;

        public int SendChannel { get { return sendChannel; } set { sendChannel = value; } }

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start()
        {
            inputFont = inputText != null ? inputText.GetFont() : null;
            SetupTabs();
            SetSendChannel(sendChannel);
            lastLineHeight = 67f;
            contentHeight = 0f;
            ShowChannel(viewChannel);
            HideLauncher();
            if (tabLabels != null)
            {
                try
                {
                    for (int i = 0; i < TabTextIds.Length; i++)
                        tabLabels[i].SetText(ExlTableSet.LookupText(TabTextIds[i]));
                }
                catch (Exception)
                {
                    // Fewer labels than tabs: the labels there are keep their texts.
                }
            }
            ShowPanel(true);
            SetClipMode(PanelOpen ? 0 : 1);
        }

        void OnEnable()
        {
            inputFont = inputText != null ? inputText.GetFont() : null;
            SetupTabs();
            SetSendChannel(sendChannel);
            lastLineHeight = 67f;
            Hub.TextMessage += OnTextMessage;
            Hub.PlayerTargetChosen += OnPlayerTargetChosen;
            WidgetSetters.Active(privateBar, false);
            contentHeight = 0f;
            ShowChannel(viewChannel);
            HideLauncher();
            ResetView();
            WidgetSetters.Active(namePopup, false);
            ShowPanel(true);
            SetClipMode(PanelOpen ? 0 : 1);
            Transform parent = TransformGetter().parent;
            ChatDock dock = parent != null ? parent.GetComponent<ChatDock>() : null;
            if (dock != null)
                dock.AlignWindow();
        }

        void OnDisable()
        {
            Hub.TextMessage -= OnTextMessage;
            Hub.PlayerTargetChosen -= OnPlayerTargetChosen;
            sendChannel = WorldChannel;
        }

        bool PanelOpen { get { return panelRoot != null && panelRoot.activeSelf; } }

        void HideLauncher()
        {
            if (launcher != null)
                launcher.GameObjectGetter().SetActive(false);
        }

        public void SetupTabs()
        {
            if (tabs == null)
                return;
            foreach (ChatTab tab in tabs)
            {
                if (tab == null || tab.button == null)
                    continue;
                tab.button.parameter = tab.channel;
                tab.button.targets = new[] { GameObjectGetter() };
                tab.button.functionName = ShowChannelMethod;
            }
        }

        // The tab of the view channel takes the selected look the kit's tab groups give.
        void MarkViewTab()
        {
            if (tabs == null)
                return;
            var buttons = new List<GameObject>();
            GameObject shown = null;
            foreach (ChatTab tab in tabs)
            {
                if (tab == null || tab.button == null)
                    continue;
                buttons.Add(tab.button.GameObjectGetter());
                if (tab.channel == viewChannel)
                    shown = tab.button.GameObjectGetter();
            }
            UITabGroup.HighlightTab(buttons, shown);
        }

        public void SetSendChannel(int channel)
        {
            sendChannel = channel;
            if (channel == PrivateChannel)
            {
                WidgetSetters.Active(inputText, false);
                if (PanelOpen)
                    WidgetSetters.Active(privateBar, true);
            }
            else
            {
                if (PanelOpen)
                    WidgetSetters.Active(privateBar, false);
                WidgetSetters.Active(inputText, true);
            }
            if (channelSelector != null)
                channelSelector.SetLabel(ExlTableSet.LookupText(channel + SelectorTextBase) ?? "");
        }

        public void SelectWorld() { SelectChannel(WorldChannel); }
        public void SelectUnion() { SelectChannel(UnionChannel); }
        public void SelectPrivate() { SelectChannel(PrivateChannel); }

        void SelectChannel(int channel)
        {
            ClearInput();
            SetSendChannel(channel);
            if (channelSelector != null)
                channelSelector.Collapse();
        }

        // The newest entries of one channel, newest first, at most the hub's chatHistoryCap.
        public List<ChatEntry> CollectChannel(int channel)
        {
            var found = new List<ChatEntry>();
            ArrayList history = Hub.chatLog;
            for (int i = history.Count - 1; i >= 0 && found.Count < GameEventHub.chatHistoryCap; i--)
            {
                var entry = history[i] as ChatEntry;
                if (entry != null && entry.message != null && entry.message.Field7 == channel)
                    found.Add(entry);
            }
            return found;
        }

        static List<ChatEntry> NewestOfAll()
        {
            var found = new List<ChatEntry>();
            ArrayList history = Hub.chatLog;
            for (int i = history.Count - 1; i >= 0 && found.Count < GameEventHub.chatHistoryCap; i--)
            {
                var entry = history[i] as ChatEntry;
                if (entry != null && entry.message != null)
                    found.Add(entry);
            }
            return found;
        }

        public void ShowChannel(object boxedChannel)
        {
            contentHeight = 0f;
            if (content != null)
                UIKitTools.DestroyChildrenImmediate(content.transform);
            lineCount = 0;
            viewChannel = boxedChannel is int ? (int)boxedChannel : WorldChannel;
            MarkViewTab();
            WidgetSetters.Active(namePopup, false);
            WidgetSetters.Active(phrasePanel, false);
            List<ChatEntry> list;
            if (viewChannel == PrivateChannel)
            {
                list = CollectChannel(PrivateChannel);
                SelectPrivate();
            }
            else if (viewChannel == UnionChannel)
            {
                list = CollectChannel(UnionChannel);
                SelectUnion();
            }
            else
            {
                SelectWorld();
                list = NewestOfAll();
            }
            ShowEntries(list);
            newestShown = NewestEntry();
            WidgetSetters.Active(emptyNotice, lineCount == 0);
            ScrollToEnd(true);
        }

        // Oldest first (the list is newest first).
        public void ShowEntries(List<ChatEntry> list)
        {
            for (int i = list.Count - 1; i >= 0; i--)
            {
                SocketStruct213 message = list[i].message;
                int channel = message.Field7;
                if (viewChannel != 0 && channel != sendChannel && sendChannel != 0)
                    continue;
                ChatLineArgs args;
                if (ChatEntryText.Describe(message, out args))
                    AddLine(args.prefix, args.body, args.channel, args.name, (int)args.id, (int)(args.id >> 32), args.extraTag);
            }
        }

        public int AddLine(string prefix, string body, int channel, string senderName, int idLow, int idHigh, string extraTag)
        {
            GameObject lineObject = UIKitTools.AddChild(content, linePrefab);
            lineObject.transform.LocalScaleSetter(new Vector3(1f, 1f, 1f));
            var line = lineObject.GetComponent<ChatLine>();
            line.window = this;
            lastLineHeight = line.Setup(prefix, body, channel, senderName, idLow, idHigh, extraTag);
            if (line.hasEmoticonRow)
                contentHeight += EmoticonRowExtra;
            lineObject.transform.LocalPositionSetter(new Vector3(0f, -contentHeight, 0f));
            contentHeight += lastLineHeight;
            lineCount++;
            WidgetSetters.Active(emptyNotice, false);
            return lineCount;
        }

        // The content scrolls so that its end shows once it is taller than the clip height - 10.
        public void ScrollToEnd(bool immediate)
        {
            if (content == null || clipPanel == null)
                return;
            Vector3 position = content.transform.LocalPositionGetter();
            float clipHeight = clipPanel.GetClipRange().w;
            position.y = contentHeight >= clipHeight - 10f ? contentHeight - clipHeight : 0f;
            if (immediate)
            {
                content.transform.LocalPositionSetter(position);
                return;
            }
            SpringMover spring = SpringMover.Begin(content, position, SpringStrength);
            spring.ignoreTimeScale = true;
            spring.worldSpace = false;
        }

        // 0: the panel open, 1: folded, 2: the emoticon picker open.
        public void SetClipMode(int mode)
        {
            if (clipPanel != null)
            {
                Vector4 range = clipPanel.GetClipRange();
                switch (mode)
                {
                    case 0: range.y = -147f; range.w = 323f; break;
                    case 1: range.y = -182f; range.w = 395f; break;
                    case 2: range.y = -59f; range.w = 149f; break;
                }
                clipPanel.SetClipRange(range);
            }
            ScrollToEnd(false);
        }

        public void ShowPanel(bool visible)
        {
            WidgetSetters.Active(panelRoot, visible);
            WidgetSetters.Active(privateBar, sendChannel == PrivateChannel && visible);
            ClearInput();
        }

        public void TogglePanel()
        {
            ShowPanel(!PanelOpen);
            SetClipMode(PanelOpen ? 0 : 1);
        }

        public void ResetView()
        {
            WidgetSetters.Active(panelRoot, false);
            WidgetSetters.Active(privateBar, false);
            SetClipMode(1);
            TypedText.Set(inputText, "");
        }

        public void StartPrivateChat(string name, int idLow, int idHigh)
        {
            long id = ((long)idHigh << 32) | (uint)idLow;
            if (GameEventHub.IsOwnId(id))
                return;
            privateTargetName = name;
            privateTargetId = id;
            WidgetSetters.Active(panelRoot, true);
            sendChannel = PrivateChannel;
            if (channelSelector != null)
            {
                channelSelector.SetLabel(ExlTableSet.LookupText(PrivateChannel + SelectorTextBase) ?? "");
                channelSelector.Collapse();
            }
            if (privateBar != null)
            {
                WidgetSetters.Active(privateBar, true);
                privateBar.SetTarget(name);
            }
            WidgetSetters.Active(inputText, false);
            WidgetSetters.Active(namePopup, false);
            SetClipMode(0);
        }

        public void OnPlayerTargetChosen(PlayerTarget target)
        {
            if (target != null)
                StartPrivateChat(target.name, (int)target.id, (int)(target.id >> 32));
        }

        static ChatEntry NewestEntry()
        {
            ArrayList history = Hub.chatLog;
            return history.Count > 0 ? history[history.Count - 1] as ChatEntry : null;
        }

        // Any text message: the newest history entry gets its line, once.
        public void OnTextMessage(int kind, string text, int value)
        {
            ChatEntry newest = NewestEntry();
            if (newest == null || newest.message == null || ReferenceEquals(newest, newestShown))
                return;
            newestShown = newest;
            ShowEntries(new List<ChatEntry> { newest });
            ScrollToEnd(false);
        }

        public void Send()
        {
            switch (sendChannel)
            {
                case WorldChannel:
                    if (!HasMessage(InputText()))
                        return;
                    MsgSender.Send10113(InputText());
                    break;
                case UnionChannel:
                    if (!HasMessage(InputText()))
                        return;
                    // The union the player is in, as the union messages told it (0 or less: none).
                    if (Hub.unionModel.unionId > 0)
                        MsgSender.Send10114(InputText());
                    else
                        GameEventHub.RaiseNoticeFallback(0, GameEventHub.GetTextOrEmpty(NoUnionTextId), NoUnionNoticeKind);
                    break;
                case PrivateChannel:
                    if (!SendPrivate())
                        return;
                    break;
            }
            ClearInput();
            if (privateBar != null)
                privateBar.ClearMessage();
        }

        // False when refused (the inputs stay): a message to oneself, no target name, or no message.
        bool SendPrivate()
        {
            string message = privateBar != null ? privateBar.GetMessage() : "";
            privateTargetName = privateBar != null ? privateBar.GetTarget() : "";
            if (string.IsNullOrEmpty(privateTargetName))
            {
                new Toast().Show(GameEventHub.GetTextOrEmpty(EmptyTargetTextId), GameObjectGetter());
                return false;
            }
            if (privateTargetName == GameEventHub.OwnName())
            {
                GameEventHub.RaiseTextMessage(OwnNameTextId, null);
                return false;
            }
            if (!HasMessage(message))
                return false;
            MsgSender.Send10115(message, privateTargetName);
            if (viewChannel != PrivateChannel)
                PressTab(PrivateChannel);
            return true;
        }

        // Nothing typed (or only spaces) is no message: the player is told so and nothing is sent.
        static bool HasMessage(string message)
        {
            if (message != null && message.Trim().Length > 0)
                return true;
            GameEventHub.RaiseTextMessage(EmptyMessageTextId, null);
            return false;
        }

        string InputText() { return TypedText.Get(inputText); }

        public void PressTab(int index)
        {
            if (tabs != null && index >= 0 && index < tabs.Length && tabs[index] != null && tabs[index].button != null)
                tabs[index].button.SendMessage(UIMessages.ClickMessage, null, 0);
        }

        public void OpenNamePopup(GameObject lineObject, GameObject sender, string name, int idLow, int idHigh)
        {
            long id = ((long)idHigh << 32) | (uint)idLow;
            if (namePopup == null || GameEventHub.IsOwnId(id))
                return;
            if (namePopup.activeSelf)
                namePopup.SetActive(false);
            namePopup.SetActive(true);
            var popup = namePopup.GetComponent<ChatNamePopup>();
            if (popup != null)
            {
                popup.window = GameObjectGetter();
                popup.label = sender != null ? sender.GetComponent<UITextWidget>() : null;
                popup.Setup(name, idLow, idHigh);
            }
            Vector3 line = lineObject.transform.LocalPositionGetter();
            float contentY = content != null ? content.transform.LocalPositionGetter().y : 0f;
            namePopup.transform.LocalPositionSetter(new Vector3(line.x, line.y + contentY, NamePopupZ));
        }

        public void TogglePhrasePanel()
        {
            if (phrasePanel == null)
                return;
            if (phrasePanel.activeSelf)
            {
                phrasePanel.SetActive(false);
                return;
            }
            phrasePanel.SetActive(true);
            var grid = phrasePanel.SearchComponentInChildren<UIGridLayout>();
            List<string> phrases = QuickPhraseColumns.GetAll();
            if (grid == null)
                return;
            UIKitTools.DestroyChildrenImmediate(grid.TransformGetter());
            foreach (string phrase in phrases)
            {
                GameObject prefab = ScreenResources.LoadPrefab(phraseButtonPath);
                if (prefab == null)
                    break;
                GameObject button = UIKitTools.AddChild(grid.GameObjectGetter(), prefab);
                var drag = button.GetComponent<UIDragObject>();
                if (drag != null)
                    drag.target = grid.TransformGetter();
                var message = button.GetComponent<UIButtonMessage>();
                if (message != null)
                {
                    message.targets = new[] { GameObjectGetter() };
                    message.functionName = PhrasePickedMethod;
                }
                var label = button.SearchComponentInChildren<UITextWidget>();
                WidgetSetters.TextOrKeep(label, phrase);
            }
            grid.Reposition();
        }

        public void OnPhrasePicked(GameObject button)
        {
            var label = button != null ? button.SearchComponentInChildren<UITextWidget>() : null;
            if (label != null)
            {
                if (inputText != null && inputText.GameObjectGetter().activeSelf)
                    TypedText.Set(inputText, label.GetText());
                if (privateBar != null && privateBar.GameObjectGetter().activeSelf && privateBar.messageInput != null)
                    privateBar.messageInput.SetText(label.GetText());
            }
            WidgetSetters.Active(phrasePanel, false);
            Send();
        }

        // The player-detail request for another player.
        public static void RequestPlayerDetail(int idLow, int idHigh)
        {
            long id = ((long)idHigh << 32) | (uint)idLow;
            if (!GameEventHub.IsOwnId(id))
                MsgSender.Send12402(id);
        }

        public void ClearInput() { TypedText.Set(inputText, ""); }

        public void HideWindow()
        {
            GameObjectGetter().SetActive(false);
            if (launcher != null)
                launcher.GameObjectGetter().SetActive(true);
        }
    }
}
