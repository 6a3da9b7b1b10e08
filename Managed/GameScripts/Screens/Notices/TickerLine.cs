// One of the ticker bar's two scrolling lines: its text, the position tween that moves it from the
// right edge (the tween's start) past the left edge (its end), and the other line.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Notices
{
    public class TickerLine
    {
        public UITextWidget text;
        public UIPositionTransition mover;
        public TickerLine partner;
        public bool idle;
        public bool highlighted;

        public TickerLine(UITextWidget text, Vector3 position)
        {
            idle = true;
            this.text = text;
            if (text == null)
                return;
            mover = text.GetComponent<UIPositionTransition>();
            text.TransformGetter().LocalPositionSetter(position);
            if (mover == null)
                return;
            mover.enabled = false;
            mover.fromValue = new Vector3(position.x, 0f, -1f);
        }

        // The printed width: the widget's size in font units times the font size.
        public int GetWidth()
        {
            UIBitmapFont font = text != null ? text.GetFont() : null;
            return font != null ? (int)text.GetUnitSize().x * font.Size : 0;
        }

        public float LocalX { get { return text != null ? text.TransformGetter().LocalPositionGetter().x : 0f; } }

        public bool Scrolling { get { return mover != null && mover.enabled; } }

        public void Reset(Vector3 position)
        {
            highlighted = false;
            idle = true;
            if (text == null)
                return;
            text.SetText("");
            if (mover != null)
                mover.Reset();
            text.TransformGetter().LocalPositionSetter(position);
        }
    }
}
