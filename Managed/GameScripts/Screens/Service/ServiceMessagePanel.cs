// Writing to the game's service staff and reading their answers: a kind of request, a text of at most
// 90 characters (counted without line breaks) and a second text are sent with 12001; the list shows
// the hub's stored messages, and opening one shows its answer, tells the server it was read (12002)
// and tells the badge whether unread messages remain.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Service
{
    public class ServiceMessagePanel : MonoBehaviour
    {
        public const int maxLength = 90;
        public const string BadgeObjectName = "service badge";
        public const string BadgeMessage = "OnServiceUnread";
        public const string RowPressedMethod = "OnRowPressed";
        public const string ReadSprite = "service read";
        public const string CounterFormat = "{0}/{1}";
        public static readonly string[] UncountedTexts = { "\r", "\n" };
        public const string FloatingTextPath = "ui/shared/rising text";
        public const int EmptyTextId = 9404;
        public const int TooLongTextId = 9405;
        public const int SentTextId = 9144;
        public const int SentTitleId = 9004;
        public const int SentBoxDepth = -500;
        public static readonly Vector3 AnswerPosition = new Vector3(-240f, 112f, -1f);
        public static readonly Vector3 ListPageAway = new Vector3(-1480f, 0f, -15f);
        public static readonly Vector3 SidePageAway = new Vector3(1480f, 0f, -15f);
        public static readonly Vector3 DetailPageShown = new Vector3(0f, 0f, -15f);

        public ServiceKindToggle[] kindToggles;
        public GameObject unusedReference;
        public UITextInput contentInput;
        public UITextInput extraInput;
        public GameObject noticeParent;
        public GameObject listPage;
        public GameObject sidePage;
        public GameObject detailPage;
        public UITextWidget countLabel;
        public GameObject listGrid;
        public GameObject rowPrefab;
        public GameObject badgeTarget;
        public UITextWidget lengthLabel;
        public UITextInput countedInput;
        public int kind = 1;
        public bool counting;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { SetUp(); }

        void Update() { UpdateLengthCounter(); }

        public void SetUp()
        {
            badgeTarget = GameObject.Find(BadgeObjectName);
            BuildList();
            ShowCount(0);
        }

        void BuildList()
        {
            int rows = 0;
            foreach (ServiceMessage message in Hub.serviceMessages.messages)
            {
                if (listGrid == null || rowPrefab == null)
                    break;
                GameObject rowObject = UIKitTools.AddChild(listGrid, rowPrefab);
                var row = rowObject.GetComponent<ServiceMessageRow>();
                if (row == null)
                    continue;
                row.messageId = message.id;
                row.read = message.read;
                WidgetSetters.Text(row.titleLabel, message.title);
                WidgetSetters.Text(row.summaryLabel, message.summary);
                WidgetSetters.Text(row.extraLabel, "");
                if (message.read == 1 && row.stateIcon != null)
                    row.stateIcon.SetSpriteName(ReadSprite);
                var press = rowObject.GetComponent<UIButtonMessage>();
                if (press != null)
                {
                    press.targets = new[] { GameObjectGetter() };
                    press.functionName = RowPressedMethod;
                }
                var drag = rowObject.GetComponent<UIDragObject>();
                if (drag != null)
                    drag.target = listGrid.transform;
                rows++;
            }
            WidgetSetters.Text(countLabel, rows.ToString(System.Globalization.CultureInfo.InvariantCulture));
        }

        public void StartCounting() { counting = true; }

        public void UpdateLengthCounter()
        {
            if (counting && countedInput != null)
                ShowCount(System.Math.Min(CountedLength(countedInput.text), maxLength));
        }

        public static int CountedLength(string text)
        {
            string counted = text ?? "";
            foreach (string uncounted in UncountedTexts)
                counted = counted.Replace(uncounted, "");
            return counted.Length;
        }

        void ShowCount(int shown)
        {
            WidgetSetters.Text(lengthLabel, string.Format(System.Globalization.CultureInfo.InvariantCulture, CounterFormat, shown, maxLength));
        }

        public void OnRowPressed(GameObject rowObject)
        {
            var row = rowObject != null ? rowObject.GetComponent<ServiceMessageRow>() : null;
            if (row == null)
                return;
            if (row.read == 0)
                MsgSender.Send12002(row.messageId);
            row.read = 1;
            int unread = 0;
            foreach (ServiceMessage message in Hub.serviceMessages.messages)
            {
                if (message.id == row.messageId)
                {
                    message.read = 1;
                    WidgetSetters.Sprite(row.stateIcon, ReadSprite);
                    ShowDetail(message);
                }
                if (message.read == 0)
                    unread++;
            }
            if (badgeTarget != null)
                badgeTarget.SendMessage(BadgeMessage, unread > 0 ? 1 : 0, UIMessages.DontRequireReceiver);
        }

        void ShowDetail(ServiceMessage message)
        {
            var detail = detailPage != null ? detailPage.GetComponent<ServiceMessageRow>() : null;
            if (detail != null)
            {
                WidgetSetters.Text(detail.detailTitleLabel, message.title);
                WidgetSetters.Text(detail.detailAnswerLabel, message.answer);
                if (detail.detailAnswerLabel != null)
                    detail.detailAnswerLabel.TransformGetter().LocalPositionSetter(AnswerPosition);
            }
            WidgetSetters.LocalPosition(listPage, ListPageAway);
            WidgetSetters.LocalPosition(sidePage, SidePageAway);
            WidgetSetters.LocalPosition(detailPage, DetailPageShown);
        }

        // Refused: an empty text (9404) and one longer than maxLength (9405).
        public void Send()
        {
            string content = contentInput != null ? contentInput.text : "";
            if (content.Length == 0)
            {
                GameEventHub.RaiseTextMessage(EmptyTextId, null);
                return;
            }
            if (CountedLength(content) > maxLength)
            {
                GameEventHub.RaiseTextMessage(TooLongTextId, null);
                return;
            }
            MsgSender.Send12001(kind, content, extraInput != null ? extraInput.text : "");
            ShowSentBox();
        }

        public void SetKind(int value) { kind = value; }

        public void ShowSentBox()
        {
            MessageBox.Show(GameEventHub.GetTextOrEmpty(SentTextId), GameEventHub.GetTextOrEmpty(SentTitleId), noticeParent, SentBoxDepth);
            ClearInputs();
        }

        public void ShowSentFloatingText()
        {
            RisingTextPopup.Spawn(FloatingTextPath, noticeParent, GameEventHub.GetTextOrEmpty(SentTextId), Color.Green, new Vector3(0f, 20f, 0f));
            ClearInputs();
        }

        public void ClearInputs()
        {
            if (extraInput != null)
                extraInput.SetText("");
            if (contentInput != null)
                contentInput.SetText("");
        }
    }
}
