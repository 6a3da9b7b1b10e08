// The state of one scroll view, kept per control id between passes: where it was last opened, what
// part of its view shows, its scroll position, and a scroll request (wheel or reveal) that the
// next open call applies.
namespace TarnuEngine
{
    /// <summary>The state of one scroll view, kept per control id between passes: where it was opened, what part of its view shows, its scroll position, and a scroll request to apply at the next open.</summary>
    public class GUIScrollViewRecord
    {
        /// <summary>The scroll view's rectangle on screen, as last opened.</summary>
        public Rect position;
        /// <summary>The part of the view that shows.</summary>
        public Rect visibleRect;
        /// <summary>The rectangle of the whole scrollable view.</summary>
        public Rect viewRect;
        /// <summary>The scroll position: the view's offset, in pixels.</summary>
        public Vector2 scrollPosition;
        /// <summary>True when a scroll request waits to be applied at the next open.</summary>
        public bool apply;
        /// <summary>True while a reveal request is pending.</summary>
        public bool revealing;
        /// <summary>The rectangle the pending reveal brings into view.</summary>
        public Rect revealRect;

        /// <summary>A record with nothing opened yet.</summary>
        public GUIScrollViewRecord() { }

        /// <summary>Scrolls just enough to bring r (unclipped space) into the visible part; a rectangle larger than it moves by both corrections of the axis.</summary>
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
