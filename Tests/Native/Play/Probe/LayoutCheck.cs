// The layout faults a player would see on the screen now, one line each, "<widget path>: <what is
// wrong>": texts outside their boxes or broken inside a word, texts over other texts (of their panel,
// and name labels over name labels of any panel), interactive widgets partly off screen, widgets that
// draw no sprite or a whole atlas sheet, the faults of pictures (PictureChecks), and windows open
// with no way to close them.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Screens.Windows;
using TarnuEngine;
using UIKit;

namespace PlayProbe
{
    public static class LayoutCheck
    {
        // Pixels a box may pass its bounds by before it counts (rounding, glyph margins).
        const float Slack = 2.0f;
        // Pixels that must part two texts of one line for them to read as two.
        const float MinGap = 4.0f;
        const string ErrorShaderName = "Default";
        // A picture at least this opaque hides what it covers.
        internal const float HidingAlpha = 0.8f;

        public static string Faults()
        {
            var faults = new List<string>();
            var texts = new List<UITextWidget>();
            var textBoxes = new List<ScreenBox>();
            var containers = new List<UIWidget>();
            var pictures = new List<UIWidget>();
            var pictureBoxes = new List<ScreenBox>();
            var atlasTextures = new HashSet<Texture>();
            HashSet<Transform> windows = OpenWindows();
            foreach (Object found in Object.FindObjectsOfType(typeof(UIWidget)))
            {
                var widget = (UIWidget)found;
                Camera camera = InterfaceCamera(widget.GameObjectGetter());
                if (camera == null)
                    continue;
                CheckSprite(widget, faults, atlasTextures);
                if (!ScreenGeometry.Draws(widget) || !ScreenGeometry.Opaque(widget))
                    continue;
                if (!ScreenGeometry.WidgetBox(widget, camera).Overlaps(ScreenBox.Screen, 0))
                    continue;
                var text = widget as UITextWidget;
                if (text != null)
                {
                    texts.Add(text);
                    textBoxes.Add(ScreenGeometry.TextBox(text, camera));
                }
                else
                {
                    ScreenBox drawn = ScreenGeometry.DrawnBox(widget, camera);
                    pictures.Add(widget);
                    pictureBoxes.Add(drawn);
                    if (widget is UISlicedImageWidget)
                        containers.Add(widget);
                    if (!PictureChecks.CheckSlicedSize(widget, drawn, camera, faults))
                        PictureChecks.CheckFrameOnScreen(widget, drawn, camera, windows, faults);
                }
            }
            foreach (Object found in Object.FindObjectsOfType(typeof(UIWidget)))
                CheckTexture((UIWidget)found, atlasTextures, faults);
            for (int i = 0; i < texts.Count; ++i)
            {
                CheckTextPlace(texts[i], textBoxes[i], containers, faults);
                CheckWordBreaks(texts[i], faults);
                for (int j = i + 1; j < texts.Count; ++j)
                    if (Compared(texts[i], texts[j]) && textBoxes[i].Overlaps(textBoxes[j], Slack) &&
                        !OverlapHidden(texts[i], texts[j], textBoxes[i].Intersection(textBoxes[j]), pictures, pictureBoxes))
                    {
                        bool inOrder = string.CompareOrdinal(PathOf(texts[i]), PathOf(texts[j])) <= 0;
                        int a = inOrder ? i : j, b = inOrder ? j : i;
                        faults.Add(PathOf(texts[a]) + ": its text \"" + Shown(texts[a]) + "\" overlaps the text \"" + Shown(texts[b]) +
                                   "\" of \"" + PathOf(texts[b]) + "\" (" + textBoxes[a] + " and " + textBoxes[b] + ")");
                    }
                    else if (texts[i].GetPanel() == texts[j].GetPanel())
                        CheckRunTogether(texts[i], textBoxes[i], texts[j], textBoxes[j], pictures, pictureBoxes, faults);
            }
            PictureChecks.CheckTextsCovered(texts, textBoxes, pictures, pictureBoxes, faults);
            CheckInteractiveOnScreen(faults);
            CheckWindowsClose(windows, faults);
            faults.Sort(string.CompareOrdinal);
            return string.Join("\n", faults.ToArray());
        }

        // Texts of one panel are compared; so are the name labels over the scene's figures whatever
        // panels draw them (each its own, or the interface root's), since two figures standing close
        // bring theirs together.
        static bool Compared(UITextWidget a, UITextWidget b)
        {
            return a.GetPanel() == b.GetPanel() || (IsNameLabel(a) && IsNameLabel(b));
        }

        // Two texts of one panel on one line, the one ending less than a space before the other
        // starts, read as one: "Battle powerContribution". Texts written to join, a text too small to
        // read and a meeting point a picture hides are not seen together.
        static void CheckRunTogether(UITextWidget a, ScreenBox boxA, UITextWidget b, ScreenBox boxB, List<UIWidget> pictures,
                                     List<ScreenBox> pictureBoxes, List<string> faults)
        {
            if (boxA.Overlaps(boxB, Slack) || System.Math.Min(boxA.Height, boxB.Height) < MinGap)
                return;
            float sharedMin = System.Math.Max(boxA.yMin, boxB.yMin), sharedMax = System.Math.Min(boxA.yMax, boxB.yMax);
            if (sharedMax - sharedMin < 0.5f * System.Math.Min(boxA.Height, boxB.Height))
                return;
            bool aFirst = boxA.CentreX <= boxB.CentreX;
            ScreenBox left = aFirst ? boxA : boxB, right = aFirst ? boxB : boxA;
            UITextWidget first = aFirst ? a : b, second = aFirst ? b : a;
            if (right.xMin - left.xMax >= MinGap || JoinsOnPurpose(Shown(first), Shown(second)))
                return;
            var meeting = new ScreenBox { xMin = System.Math.Min(left.xMax, right.xMin), xMax = System.Math.Max(left.xMax, right.xMin),
                                          yMin = sharedMin, yMax = sharedMax };
            if (OverlapHidden(a, b, meeting, pictures, pictureBoxes))
                return;
            faults.Add(PathOf(first) + ": its text \"" + Shown(first) + "\" runs into the text \"" + Shown(second) + "\" of \"" +
                       PathOf(second) + "\" on its line (" + left + " and " + right + ")");
        }

        // Texts laid out to continue one another: one ends or the next begins with a separator or a
        // space of its own (a chat line's "Sela: " and its indented body).
        static bool JoinsOnPurpose(string first, string second)
        {
            const string joiners = "/:,. ";
            first = UIKitTools.StripColorSymbols(first);
            second = UIKitTools.StripColorSymbols(second);
            return (first.Length > 0 && joiners.IndexOf(first[first.Length - 1]) >= 0) || (second.Length > 0 && joiners.IndexOf(second[0]) >= 0);
        }

        static bool IsNameLabel(UITextWidget text)
        {
            for (Transform t = text.GetCachedTransform(); t != null; t = t.parent)
            {
                GameObject holder = t.GameObjectGetter();
                if (holder.GetComponent<ActorHeadBar>() != null || holder.GetComponent<NameLabel>() != null)
                    return true;
            }
            return false;
        }

        // Where two texts overlap, a picture of their panel drawn after the lower one (a higher depth)
        // and all but opaque hides the lower one there: a notice's background over the rows below
        // it, a locked card's veil, a panel opened over a view.
        static bool OverlapHidden(UITextWidget a, UITextWidget b, ScreenBox overlap, List<UIWidget> pictures, List<ScreenBox> pictureBoxes)
        {
            int lower = System.Math.Min(a.GetDepth(), b.GetDepth());
            for (int i = 0; i < pictures.Count; ++i)
                if (pictures[i].GetPanel() == a.GetPanel() && pictures[i].GetDepth() > lower && pictures[i].GetColor().a >= HidingAlpha &&
                    overlap.Inside(pictureBoxes[i], 0))
                    return true;
            return false;
        }

        static Camera InterfaceCamera(GameObject holder)
        {
            if (!holder.activeInHierarchy)
                return null;
            bool interfaceCamera;
            Camera camera = ScreenGeometry.CameraDrawing(holder, out interfaceCamera);
            return interfaceCamera ? camera : null;
        }

        static string PathOf(Component component) { return ScreenGeometry.PathOf(component.TransformGetter()); }

        internal static string Shown(UITextWidget text) { return text.GetProcessedText().Replace("\n", "/"); }

        // A sprite its atlas lacks draws one texel stretched over the box (a bare coloured square); a
        // sprite over the whole texture of an atlas of many draws the whole sheet.
        static void CheckSprite(UIWidget widget, List<string> faults, HashSet<Texture> atlasTextures)
        {
            var image = widget as UIImageWidget;
            UISpriteAtlas atlas = image != null ? image.GetAtlas() : null;
            if (atlas == null)
                return;
            Texture sheet = atlas.GetTexture();
            bool manySprites = atlas.GetSpriteList() != null && atlas.GetSpriteList().Count > 1;
            if (sheet != null && manySprites)
                atlasTextures.Add(sheet);
            if (!widget.enabled || !ScreenGeometry.Opaque(widget))
                return;
            if (image.GetSprite() == null && !string.IsNullOrEmpty(image.GetSpriteName()))
            {
                faults.Add(PathOf(widget) + ": draws the missing-sprite fallback: its atlas \"" + atlas.name + "\" has no sprite \"" +
                           image.GetSpriteName() + "\"");
                return;
            }
            Rect uv = image.GetOuterUV();
            if (manySprites && ScreenGeometry.Draws(widget) && uv.WidthGetter() >= 0.99f && uv.HeightGetter() >= 0.99f)
                faults.Add(PathOf(widget) + ": draws the whole atlas sheet of \"" + atlas.name + "\"");
        }

        // A picture drawn from an atlas's whole texture; a widget whose material has no shader of its
        // own draws with the engine's error shader (magenta, named "Default"): the missing-texture
        // fallback.
        static void CheckTexture(UIWidget widget, HashSet<Texture> atlasTextures, List<string> faults)
        {
            if (InterfaceCamera(widget.GameObjectGetter()) == null || !ScreenGeometry.Opaque(widget))
                return;
            Material material = widget.GetMaterial();
            if (material != null && (material.shader == null || material.shader.name == ErrorShaderName) && widget.enabled)
                faults.Add(PathOf(widget) + ": draws the missing-texture fallback (its material \"" + material.name + "\" has no shader)");
            else if (widget is UITextureWidget && ScreenGeometry.Draws(widget) && atlasTextures.Contains(material.MainTextureGetter()))
                faults.Add(PathOf(widget) + ": draws the whole atlas sheet \"" + material.MainTextureGetter().name + "\"");
        }

        // A text lies on the screen and inside the smallest box drawn around the point it starts from
        // (a field's, a button's, a card's, a window's background) among the widgets below its parent
        // and its ancestors'.
        static void CheckTextPlace(UITextWidget text, ScreenBox box, List<UIWidget> containers, List<string> faults)
        {
            if (!box.Inside(ScreenBox.Screen, Slack))
            {
                faults.Add(PathOf(text) + ": its text \"" + Shown(text) + "\" runs off the screen (" + box + ")");
                return;
            }
            Camera camera = InterfaceCamera(text.GameObjectGetter());
            Transform placed = text.GetCachedTransform();
            Vector3 start = camera.WorldToScreenPoint(placed.PositionGetter());
            Transform parent = placed.parent;
            UIWidget best = null;
            ScreenBox bestBox = ScreenBox.None;
            foreach (UIWidget container in containers)
            {
                Transform holder = container.GetCachedTransform();
                bool related = parent != null && (holder.IsChildOf(parent) || parent.IsChildOf(holder));
                if (!related)
                    continue;
                ScreenBox around = ScreenGeometry.WidgetBox(container, camera);
                if (around.Contains(start.x, start.y) && (best == null || around.Area < bestBox.Area))
                {
                    best = container;
                    bestBox = around;
                }
            }
            if (best != null && !box.Inside(bestBox, Slack))
                faults.Add(PathOf(text) + ": its text \"" + Shown(text) + "\" runs outside its box \"" + PathOf(best) + "\" (" + box +
                           " in " + bestBox + ")");
        }

        static void CheckWordBreaks(UITextWidget text, List<string> faults)
        {
            string broken = WordBreaks.FindBreakInsideWord((text.GetText() ?? "").Replace("\\n", "\n"), text.GetProcessedText());
            if (broken.Length > 0)
                faults.Add(PathOf(text) + ": its text \"" + Shown(text) + "\" breaks inside a word (\"" + broken + "\")");
        }

        // An interactive widget (a collider a player sees something of) lies wholly on the screen
        // when it shows on it at all; a backdrop over the whole screen is no such widget.
        static void CheckInteractiveOnScreen(List<string> faults)
        {
            ScreenBox screen = ScreenBox.Screen;
            foreach (Object found in Object.FindObjectsOfType(typeof(Collider)))
            {
                var collider = (Collider)found;
                GameObject holder = collider.GameObjectGetter();
                Camera camera = InterfaceCamera(holder);
                if (camera == null || !collider.enabled)
                    continue;
                ScreenBox box = ScreenGeometry.ColliderBox(collider, camera);
                if (!box.Overlaps(screen, 0) || box.Inside(screen, 1) || screen.Inside(box, 0) || !SeenOf(holder))
                    continue;
                faults.Add(PathOf(collider) + ": the interactive widget is partly off screen (" + box + " on a screen of " +
                           Screen.width + "x" + Screen.height + ")");
            }
        }

        static bool SeenOf(GameObject holder)
        {
            foreach (UIWidget widget in ScreenGeometry.DrawingWidgets(holder))
                if (ScreenGeometry.Opaque(widget))
                    return true;
            return false;
        }

        // The windows of the window stack open on the screen.
        static HashSet<Transform> OpenWindows()
        {
            var open = new HashSet<Transform>(EngineObjectIdentity<Transform>.Instance);
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack != null)
                foreach (GameObject window in stack.windows)
                    if (window != null && window.activeInHierarchy)
                        open.Add(window.transform);
            return open;
        }

        // Every window of the window stack shows a close button a player can tap.
        static void CheckWindowsClose(HashSet<Transform> windows, List<string> faults)
        {
            foreach (Transform window in windows)
                if (!HasReachableClose(window.GameObjectGetter()))
                    faults.Add(ScreenGeometry.PathOf(window) + ": the window is open with no way to close it (no close button a player can tap)");
        }

        static bool HasReachableClose(GameObject window)
        {
            foreach (Collider collider in window.ComponentsInChildren<Collider>())
            {
                GameObject holder = collider.GameObjectGetter();
                string name = holder.name.ToLowerInvariant();
                bool closes = holder.GetComponent<WindowCloseButton>() != null || name.Contains("close") || name.Contains("back");
                float x, y;
                if (closes && TapCheck.TapPoint(ScreenGeometry.PathOf(holder.transform), out x, out y).Length == 0)
                    return true;
            }
            return false;
        }
    }
}
