// One displayed chat message: a system text in one label, or a named message whose sender part
// (channel prefix and name) sits in the name label and whose body is wrapped into body lines with
// emoticon sprites drawn over their codes. Touching the name asks the window for the name popup.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class ChatLine : MonoBehaviour
    {
        public const float RowHeight = 35f;
        public const float EmoticonRowHeight = 40f;
        public const float LaterEmoticonRowHeight = 25f;
        public const int SystemLineWidth = 740;
        public const float BodyWidth = 370f;
        public const float BodyCharWidth = 24f;
        public const float NameGap = 3f;
        public const float BodyCellWidth = 700f;
        public const float BodyTextScale = 25f;

        public UITextWidget nameLabel;
        public UITextWidget systemLabel;
        public string senderName;
        public ChatWindow window;
        public GameObject emoticonPrefab;
        public GameObject bodyLinePrefab;
        public UIGridLayout bodyGrid;
        public bool multiLine = true;
        public float height;
        public bool hasEmoticonRow;
        public int channel;
        public long senderId;

        public float Height { get { return height; } }
        public bool MultiLine { set { multiLine = value; } }
        public int Channel { get { return channel; } set { channel = value; } }

        static ChatTextFormatter Formatter { get { return ChatTextFormatter.Shared; } }

        // The height the caller reserves: 35 per line of a system text, 35 per wrapped body line of a
        // named message (also when only the first is built).
        public float Setup(string prefix, string body, int channel, string sender, int idLow, int idHigh, string extraTag)
        {
            this.channel = channel;
            senderName = sender;
            senderId = ((long)idHigh << 32) | (uint)idLow;
            nameLabel.GameObjectGetter().SetActive(false);
            bodyGrid.GameObjectGetter().SetActive(false);
            height = 0f;
            if (string.IsNullOrEmpty(prefix))
            {
                systemLabel.MultiLine = true;
                systemLabel.LineWidth = SystemLineWidth;
                systemLabel.SetText(Formatter.ColourA(Formatter.ChannelPrefix(channel, body), channel));
                return RowHeight * CountLines(systemLabel.GetText());
            }
            nameLabel.GameObjectGetter().SetActive(true);
            bodyGrid.GameObjectGetter().SetActive(true);
            nameLabel.SetText(Formatter.ColourName(prefix, channel));
            float avail = LayoutName(channel);
            string[] lines = Formatter.WrapLines(body, avail / BodyCharWidth, nameLabel.GetFont());
            int built = multiLine ? lines.Length : System.Math.Min(1, lines.Length);
            for (int i = 0; i < built; i++)
                AddBodyLine(lines[i], channel, i, extraTag);
            bodyGrid.Reposition();
            systemLabel.SetText(Formatter.ColourA(Formatter.ChannelPrefix(channel, ""), channel));
            return RowHeight * lines.Length;
        }

        public void Clear()
        {
            UIKitTools.DestroyChildrenImmediate(bodyGrid.TransformGetter());
            nameLabel.SetText("");
            systemLabel.SetText("");
        }

        public void OnNameClick(GameObject sender)
        {
            if (channel == ChatEntryText.SystemChannel || window == null)
                return;
            window.OpenNamePopup(GameObjectGetter(), sender, senderName, (int)senderId, (int)(senderId >> 32));
        }

        // The body grid starts just after the printed name; the width left for the body.
        public float LayoutName(int channel)
        {
            Transform label = nameLabel.TransformGetter();
            float width = ChatTextFormatter.MeasureWidth(nameLabel.GetText(), int.MaxValue, nameLabel.GetFont()) * label.LocalScaleGetter().x;
            Transform grid = bodyGrid.TransformGetter();
            Vector3 position = grid.LocalPositionGetter();
            position.x = label.LocalPositionGetter().x + width + NameGap;
            grid.LocalPositionSetter(position);
            return BodyWidth - position.x;
        }

        public void AddBodyLine(string text, int channel, int index, string extraTag)
        {
            var clone = (GameObject)Object.Clone(bodyLinePrefab);
            clone.transform.parent = bodyGrid.TransformGetter();
            clone.SetActive(true);
            bodyGrid.cellHeight = RowHeight;
            bodyGrid.cellWidth = BodyCellWidth;
            string suffix = string.IsNullOrEmpty(extraTag) ? "" : ChatTextFormatter.TagClose;
            string shown = Formatter.ExtractEmoticons(text);
            string full = (extraTag ?? "") + shown + suffix;
            var label = clone.GetComponent<UITextWidget>();
            if (label != null)
                label.SetText(Formatter.ColourC(full, channel));
            clone.transform.LocalScaleSetter(new Vector3(BodyTextScale, BodyTextScale, 1f));
            bool found = Formatter.marks.Count > 0;
            float rowHeight = LaterEmoticonRowHeight;
            if (index == 0)
            {
                hasEmoticonRow = found;
                if (found)
                    rowHeight = EmoticonRowHeight;
            }
            if (!found)
                rowHeight = RowHeight;
            height += rowHeight;
            foreach (EmoticonMark mark in Formatter.marks)
            {
                Vector3 offset = MeasureTo(full, mark.position);
                PlaceEmoticon(mark.spriteName, offset.x, offset.y, offset.z, clone.transform);
            }
            bodyGrid.Reposition();
        }

        public Vector3 MeasureTo(string text, int count)
        {
            return new Vector3(ChatTextFormatter.MeasureWidth(text, count, nameLabel.GetFont()), ChatTextFormatter.EmoticonRaise, 0f);
        }

        public void PlaceEmoticon(string spriteName, float x, float y, float z, Transform parent)
        {
            ChatTextFormatter.CloneEmoticon(emoticonPrefab, spriteName, new Vector3(x, y, z), parent);
        }

        public static int CountLines(string text) { return (text ?? "").Split('\n').Length; }
    }
}
