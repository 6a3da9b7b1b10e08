// The state of one scroll view, kept per control id between passes: where it was last opened, what
// part of its view shows, its scroll position, and a scroll request (wheel or reveal) that the
// next open call applies.
namespace TarnuEngine
{
    public class GUIScrollViewRecord
    {
        public Rect position;
        public Rect visibleRect;
        public Rect viewRect;
        public Vector2 scrollPosition;
        public bool apply;
        public bool revealing;
        public Rect revealRect;

        public GUIScrollViewRecord() { }

        // Scrolls just enough to bring r (unclipped space) into the visible part; a rectangle
        // larger than it moves by both corrections of the axis.
        public void RevealRect(Rect r)
        {
            revealing = true;
            revealRect = r;
            float vx = visibleRect.XGetter() + scrollPosition.x, vy = visibleRect.YGetter() + scrollPosition.y;
            float vw = visibleRect.WidthGetter(), vh = visibleRect.HeightGetter();
            if (vx + vw < r.MaxXGetter())
                scrollPosition.x += r.MaxXGetter() - (vx + vw);
            if (r.XGetter() < vx)
                scrollPosition.x -= vx - r.XGetter();
            if (vy + vh < r.MaxYGetter())
                scrollPosition.y += r.MaxYGetter() - (vy + vh);
            if (r.YGetter() < vy)
                scrollPosition.y -= vy - r.YGetter();
            apply = true;
            revealing = false;
        }
    }
}
