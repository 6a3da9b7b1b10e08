// One node of the progress map as drawn: its main mark, its glow (shown while lit, drawn above the
// mark) and its page.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.ProgressMap
{
    public class MapNodeView
    {
        public const int MainDepth = 1092;
        public const int GlowDepth = 1093;

        public GameObject main;
        public GameObject glow;
        public int page;
        public bool lit;

        public void Init(GameObject mainObject, GameObject glowObject, int pageNumber)
        {
            main = mainObject;
            glow = glowObject;
            page = pageNumber;
            SetDepth(main, MainDepth);
            SetDepth(glow, GlowDepth);
        }

        static void SetDepth(GameObject target, int depth)
        {
            UIWidget widget = target != null ? target.GetComponent<UIWidget>() : null;
            if (widget == null)
                return;
            widget.SetDepth(depth);
            widget.Invalidate();
        }

        public void SetLit(bool flag)
        {
            lit = flag;
            SetGlowActive(flag);
        }

        public void SetGlowActive(bool flag)
        {
            WidgetSetters.ActiveTree(glow, flag);
        }
    }
}
