// An interface group that the name labels over the town's players keep clear of (the side menu's
// columns, drawn over the names): a label that would stand under its widgets is moved sideways past
// its edge nearer the screen's middle, so that the name still reads beside its player.
using System.Collections.Generic;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Town
{
    public class NameLabelKeepOut : MonoBehaviour
    {
        // The space left between a moved label and the group, in the label's units.
        public const float Gap = 4f;

        static readonly List<NameLabelKeepOut> Shown = new List<NameLabelKeepOut>();
        static readonly List<Rect> Boxes = new List<Rect>();

        void OnEnable() { Shown.Add(this); }

        void OnDisable() { Shown.Remove(this); }

        // The shown groups' boxes in root's units (the interface root the labels hang from), taken
        // once a frame before the labels are placed.
        public static void MeasureAll(Transform root)
        {
            Boxes.Clear();
            if (root == null)
                return;
            foreach (NameLabelKeepOut group in Shown)
            {
                Bounds box = UIKitMath.CalculateRelativeWidgetBounds(root, group.TransformGetter());
                Vector3 min = box.MinGetter(), size = box.SizeGetter();
                if (size.x > 0f && size.y > 0f)
                    Boxes.Add(new Rect(min.x, min.y, size.x, size.y));
            }
        }

        // How far the label's box moves sideways to clear every group: out of a group left of the
        // root's middle to its right, out of one right of it to its left. A screen too narrow to
        // clear them all leaves the last move standing.
        public static float Shift(Rect label)
        {
            float shift = 0f;
            for (int pass = 0; pass <= Boxes.Count; pass++)
            {
                bool moved = false;
                foreach (Rect group in Boxes)
                {
                    float left = label.XGetter() + shift, right = left + label.WidthGetter();
                    bool over = left < group.MaxXGetter() && group.MinXGetter() < right
                        && label.YGetter() < group.MaxYGetter() && group.MinYGetter() < label.MaxYGetter();
                    if (!over)
                        continue;
                    bool leftSide = group.MinXGetter() + group.MaxXGetter() < 0f;
                    shift += leftSide ? group.MaxXGetter() + Gap - left : group.MinXGetter() - Gap - right;
                    moved = true;
                }
                if (!moved)
                    break;
            }
            return shift;
        }
    }
}
