// The layout faults of pictures: a frame (a window's plate, a panel's) cut by an edge of the screen, a
// sliced picture stretched far beyond the screen or the widget it sits in, and a picture drawn over a
// text so that a player cannot read it.
using System.Collections.Generic;
using TarnuEngine;
using UIKit;

namespace PlayProbe
{
    public static class PictureChecks
    {
        const float Slack = 2.0f;
        // A sliced picture is far larger than the screen past this many screens along an axis, and
        // far larger than the widget it sits in past this many times along both.
        const float ScreenFactor = 1.5f;
        const float ParentFactor = 3.0f;
        // A picture over this share of a text's box hides enough of it to leave it unreadable.
        const float CoveredShare = 0.1f;

        // A picture that is no button (those are the interactive widgets' check), a window's plate or
        // a panel's, shows whole on the screen; outside the windows of the window stack it may span
        // the screen along the axis it passes (a bar across the screen), and any picture may cover
        // the whole screen (a backdrop). Where its panel clips it, only the part the panel shows counts.
        public static void CheckFrameOnScreen(UIWidget picture, ScreenBox box, Camera camera, HashSet<Transform> windows, List<string> faults)
        {
            Collider collider = picture.GetComponent<Collider>();
            if (collider != null && collider.enabled)
                return;
            ScreenBox shown = box.Intersection(ScreenGeometry.ClipBox(picture.GetPanel(), camera));
            ScreenBox screen = ScreenBox.Screen;
            bool left = shown.xMin < screen.xMin - Slack, right = shown.xMax > screen.xMax + Slack;
            bool bottom = shown.yMin < screen.yMin - Slack, top = shown.yMax > screen.yMax + Slack;
            bool cut = InWindow(picture.GetCachedTransform(), windows) ? left || right || bottom || top : left != right || bottom != top;
            if (cut && !screen.Inside(shown, 0))
                faults.Add(ScreenGeometry.PathOf(picture.TransformGetter()) + ": the frame is partly off screen (" + shown + " on a screen of " +
                           Screen.width + "x" + Screen.height + ")");
        }

        static bool InWindow(Transform placed, HashSet<Transform> windows)
        {
            for (Transform above = placed; above != null; above = above.parent)
                if (windows.Contains(above))
                    return true;
            return false;
        }

        // A sliced picture, measured as it draws (box), is not far larger than the screen or the
        // widget it sits in; true when it is (a fault added).
        public static bool CheckSlicedSize(UIWidget picture, ScreenBox box, Camera camera, List<string> faults)
        {
            if (!(picture is UISlicedImageWidget))
                return false;
            string path = ScreenGeometry.PathOf(picture.TransformGetter());
            if (box.Width > ScreenFactor * Screen.width || box.Height > ScreenFactor * Screen.height)
            {
                faults.Add(path + ": the sliced picture is drawn far larger than the screen (" + box + " on a screen of " + Screen.width + "x" +
                           Screen.height + ")");
                return true;
            }
            UIWidget parent = DrawingParent(picture);
            if (parent == null)
                return false;
            ScreenBox parentBox = ScreenGeometry.WidgetBox(parent, camera);
            if (box.Width <= ParentFactor * parentBox.Width || box.Height <= ParentFactor * parentBox.Height)
                return false;
            faults.Add(path + ": the sliced picture is drawn far larger than the widget it sits in \"" + ScreenGeometry.PathOf(parent.TransformGetter()) +
                       "\" (" + box + " in " + parentBox + ")");
            return true;
        }

        // The nearest widget above the picture's object that draws.
        static UIWidget DrawingParent(UIWidget picture)
        {
            for (Transform above = picture.GetCachedTransform().parent; above != null; above = above.parent)
                foreach (UIWidget widget in above.GameObjectGetter().ComponentsOfType<UIWidget>())
                    if (ScreenGeometry.Draws(widget))
                        return widget;
            return null;
        }

        // A nearly opaque picture of a text's panel drawn after it over a part of its box leaves it
        // unreadable, unless the picture is a plate that texts of its own are drawn on (a popup, a
        // window opened over the text), a plate drawn after the text already hides that part (the
        // picture lies on a window over it), the picture stands in the room the text leaves for it
        // (an emoticon, a child of the text) or it is a frame with a hollow middle.
        public static void CheckTextsCovered(List<UITextWidget> texts, List<ScreenBox> textBoxes, List<UIWidget> pictures,
                                             List<ScreenBox> pictureBoxes, List<string> faults)
        {
            var plates = new bool[pictures.Count];
            for (int p = 0; p < pictures.Count; ++p)
                plates[p] = IsPlate(pictures[p], pictureBoxes[p], texts, textBoxes);
            for (int p = 0; p < pictures.Count; ++p)
            {
                UIWidget picture = pictures[p];
                var sliced = picture as UISlicedImageWidget;
                if (plates[p] || picture.GetColor().a < LayoutCheck.HidingAlpha || (sliced != null && !sliced.GetFillCenter()))
                    continue;
                for (int t = 0; t < texts.Count; ++t)
                {
                    UITextWidget text = texts[t];
                    ScreenBox textBox = textBoxes[t];
                    ScreenBox covered = textBox.Intersection(pictureBoxes[p]);
                    if (text.GetPanel() != picture.GetPanel() || UIWidget.CompareDrawOrder(picture, text) <= 0 ||
                        !textBox.Overlaps(pictureBoxes[p], Slack) || covered.Area < CoveredShare * textBox.Area ||
                        picture.GetCachedTransform().IsChildOf(text.GetCachedTransform()) || HiddenByPlate(text, covered, pictures, pictureBoxes, plates))
                        continue;
                    faults.Add(ScreenGeometry.PathOf(text.TransformGetter()) + ": its text \"" + LayoutCheck.Shown(text) + "\" is covered by the picture \"" +
                               ScreenGeometry.PathOf(picture.TransformGetter()) + "\" drawn over it (" + textBox + " under " + pictureBoxes[p] + ")");
                }
            }
        }

        static bool HiddenByPlate(UITextWidget text, ScreenBox part, List<UIWidget> pictures, List<ScreenBox> pictureBoxes, bool[] plates)
        {
            for (int p = 0; p < pictures.Count; ++p)
                if (plates[p] && pictures[p].GetPanel() == text.GetPanel() && UIWidget.CompareDrawOrder(pictures[p], text) > 0 &&
                    pictures[p].GetColor().a >= LayoutCheck.HidingAlpha && part.Inside(pictureBoxes[p], 0))
                    return true;
            return false;
        }

        static bool IsPlate(UIWidget picture, ScreenBox box, List<UITextWidget> texts, List<ScreenBox> textBoxes)
        {
            for (int t = 0; t < texts.Count; ++t)
                if (texts[t].GetPanel() == picture.GetPanel() && UIWidget.CompareDrawOrder(texts[t], picture) > 0 &&
                    box.Contains(textBoxes[t].CentreX, textBoxes[t].CentreY))
                    return true;
            return false;
        }
    }
}
