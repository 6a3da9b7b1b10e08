// The announcement bar: a single notice line in one of the shared message colours, and a ticker whose
// queued messages scroll from the right edge to the left on two alternating lines. Code-2130 messages
// are highlighted and go first, code -1 stays behind every later message; the queue holds at most
// maxQueue texts whatever their code. The bar hides itself once both lines have been idle for
// hideDelay with nothing queued; callers activate its object before they add messages.
using System.Collections.Generic;
using GameScripts.Screens.Chat;
using GameScripts.Screens.Effects;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Notices
{
    public class NoticeTickerBar : MonoBehaviour
    {
        public const int HighlightCode = 2130;
        public const int PinnedCode = -1;
        public const int FrameStride = 10;
        public const int NormalColour = 1;
        public const int HighlightColour = 2;
        public const float HighlightZ = -20f;
        public const float NormalZ = 20f;
        public const float FadeSeconds = 0.2f;

        public GameObject[] extraObjects;
        public UITextWidget noticeText;
        public UITextWidget lineText1;
        public UITextWidget lineText2;
        public UIWidget background;
        public List<string> queue = new List<string>();
        public List<bool> highlightFlags = new List<bool>();
        public TickerLine[] lines;
        public bool tickerEnabled;
        public int scrollSpeed = 200;
        public int maxQueue = 10;
        public float hideDelay = 0.4f;
        public int lastNoticeKey = -1;
        public bool noticeShown;
        public int lineGap = 200;
        public int rightEdge;
        public int leftEdge;
        public int width;
        public bool visible;
        public float hideTimer;
        public bool pinnedLast;

        void Start()
        {
            if (!tickerEnabled)
                return;
            width = background != null ? (int)background.TransformGetter().LocalScaleGetter().x : 0;
            rightEdge = width / 2;
            leftEdge = -width / 2;
            var start = new Vector3(rightEdge, 0f, 0f);
            lines = new[] { new TickerLine(lineText1, start), new TickerLine(lineText2, start) };
            lines[0].partner = lines[1];
            lines[1].partner = lines[0];
            queue = new List<string>();
            highlightFlags = new List<bool>();
        }

        void Update() { Step(Time.frameCount, Time.deltaTime); }

        public void ShowNotice(int key, string text, int colourIndex) { ShowNoticeWithObjects(key, text, colourIndex, false); }

        public void ShowNoticeWithObjects(int key, string text, int colourIndex, bool showObjects)
        {
            if (noticeText != null)
            {
                if ((key != lastNoticeKey || !noticeShown) && colourIndex >= 0 && colourIndex < ChatTextFormatter.messageColours.Length)
                    noticeText.SetColor(ChatTextFormatter.messageColours[colourIndex]);
                noticeText.SetText(text);
            }
            lastNoticeKey = key;
            noticeShown = true;
            SetObjectsActive(showObjects);
        }

        void SetObjectsActive(bool active)
        {
            if (extraObjects != null)
                foreach (GameObject extra in extraObjects)
                    if (extra != null)
                        extra.SetActive(active);
            var tween = GetComponent<UITransition>();
            if (tween != null)
            {
                tween.enabled = active;
                if (active)
                    tween.Reset();
            }
            var effect = GetComponent<StartOnce>();
            if (effect != null)
                effect.Show();
        }

        public void AddMessage(int code, string text, object unusedA, object unusedB)
        {
            if (noticeText != null && noticeText.enabled)
                noticeText.enabled = false;
            if (string.IsNullOrEmpty(text))
                return;
            if (code == HighlightCode)
                PushHighlighted(text);
            else
                Enqueue(text, code == PinnedCode);
        }

        // First in the queue; when it is full the oldest ordinary message makes room.
        void PushHighlighted(string text)
        {
            if (queue.Count >= maxQueue)
            {
                int oldest = highlightFlags.IndexOf(false);
                if (oldest < 0)
                    oldest = queue.Count - 1;
                if (oldest == queue.Count - 1)
                    pinnedLast = false;
                queue.RemoveAt(oldest);
                highlightFlags.RemoveAt(oldest);
            }
            queue.Insert(0, text);
            highlightFlags.Insert(0, true);
        }

        void Enqueue(string text, bool pinned)
        {
            if (queue.Count >= maxQueue)
                return;
            int at = queue.Count;
            if (!pinned && pinnedLast)
                at = queue.Count - 1;
            queue.Insert(at, text);
            highlightFlags.Insert(at, false);
            if (pinned)
                pinnedLast = true;
        }

        // One frame of the ticker (every tenth frame acts).
        public void Step(int frameCount, float deltaTime)
        {
            if (!tickerEnabled || lines == null || frameCount % FrameStride != 0)
                return;
            var start = new Vector3(rightEdge, 0f, 0f);
            foreach (TickerLine line in lines)
                if (!line.Scrolling)
                    line.Reset(start);
            bool bothIdle = lines[0].idle && lines[1].idle;
            if (queue.Count == 0)
            {
                if (!visible)
                    return;
                if (!bothIdle)
                {
                    hideTimer = 0f;
                    return;
                }
                hideTimer += deltaTime * FrameStride;
                if (hideTimer >= hideDelay)
                {
                    hideTimer = 0f;
                    SetVisible(false);
                }
                return;
            }
            if (!visible)
                SetVisible(true);
            if (bothIdle)
            {
                ShowNext(lines[0]);
                return;
            }
            foreach (TickerLine line in lines)
            {
                if (line.idle && line.partner.LocalX + line.partner.GetWidth() + lineGap < rightEdge)
                {
                    ShowNext(line);
                    return;
                }
            }
        }

        void ShowNext(TickerLine line)
        {
            bool highlighted = highlightFlags[0];
            line.highlighted = highlighted;
            if (line.text != null)
            {
                line.text.SetText(queue[0]);
                line.text.SetColor(ChatTextFormatter.messageColours[highlighted ? HighlightColour : NormalColour]);
            }
            if (highlighted)
                TransformGetter().LocalPositionSetter(new Vector3(0f, 0f, HighlightZ));
            else if (!line.partner.highlighted)
                TransformGetter().LocalPositionSetter(new Vector3(0f, 0f, NormalZ));
            line.idle = false;
            if (line.mover != null)
            {
                line.mover.enabled = true;
                line.mover.toValue = new Vector3(leftEdge - line.GetWidth(), 0f, -1f);
                line.mover.duration = (line.mover.fromValue.x - line.mover.toValue.x) / scrollSpeed;
            }
            queue.RemoveAt(0);
            highlightFlags.RemoveAt(0);
            if (queue.Count == 0)
                pinnedLast = false;
        }

        public void SetVisible(bool flag)
        {
            visible = flag;
            GameObjectGetter().SetActiveRecursively(flag);
        }

        public void FadeBackground(float fromAlpha, float toAlpha) { Fade(background, fromAlpha, toAlpha); }

        public void FadeNoticeText(float fromAlpha, float toAlpha) { Fade(noticeText, fromAlpha, toAlpha); }

        static void Fade(UIWidget widget, float fromAlpha, float toAlpha)
        {
            if (widget == null)
                return;
            Color colour = widget.GetColor();
            colour.a = fromAlpha;
            widget.SetColor(colour);
            colour.a = toAlpha;
            UIColorTransition.Begin(widget.GameObjectGetter(), FadeSeconds, colour);
        }

        public int GetRightEdge() { return rightEdge; }

        public void HideBar() { GameObjectGetter().SetActiveRecursively(false); }

        public void HideBarNow() { GameObjectGetter().SetActiveRecursively(false); }
    }
}
