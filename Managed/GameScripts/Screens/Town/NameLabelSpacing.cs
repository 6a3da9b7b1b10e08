// Keeps the name labels over the town's players apart when the players stand close: each frame a
// label that would overlap the label of a nearer player (its higher depth) is lifted, by its text's
// offset within the label (which the label's own placement leaves alone), just above it, so that
// both names read whole whichever panel draws first. A label under one of the interface's side
// columns first moves sideways clear of it (NameLabelKeepOut).
using System;
using System.Collections.Generic;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Town
{
    public class NameLabelSpacing : MonoBehaviour
    {
        // The space left between a lifted label and the one below it, in the label's units.
        public const float Gap = 2f;

        static readonly List<NameLabelSpacing> Shown = new List<NameLabelSpacing>();
        // The frame's labels nearest first, and the boxes placed so far (kept from frame to frame).
        static readonly List<NameLabelSpacing> Spaced = new List<NameLabelSpacing>();
        static readonly List<Rect> Placed = new List<Rect>();
        static int spacedFrame = -1;

        public UITextWidget label;
        Vector3 restingOffset;
        bool rested;

        void OnEnable()
        {
            if (!rested && label != null)
            {
                restingOffset = label.TransformGetter().LocalPositionGetter();
                rested = true;
            }
            Shown.Add(this);
        }

        void OnDisable() { Shown.Remove(this); }

        // The first label to update in a frame spaces them all, nearest first.
        void Update()
        {
            if (spacedFrame == Time.frameCount)
                return;
            spacedFrame = Time.frameCount;
            SpaceAll();
        }

        static void SpaceAll()
        {
            Spaced.Clear();
            Placed.Clear();
            foreach (NameLabelSpacing spacing in Shown)
                if (spacing.label != null && spacing.rested)
                    Spaced.Add(spacing);
            Spaced.Sort(NearerFirst);
            NameLabelKeepOut.MeasureAll(Spaced.Count > 0 ? Spaced[0].TransformGetter().parent : null);
            foreach (NameLabelSpacing spacing in Spaced)
            {
                Rect rest = spacing.RestingBox();
                float shift = NameLabelKeepOut.Shift(rest);
                Rect box = new Rect(rest.XGetter() + shift, rest.YGetter(), rest.WidthGetter(), rest.HeightGetter());
                float lift = 0f;
                for (bool moved = true; moved;)
                {
                    moved = false;
                    foreach (Rect below in Placed)
                        if (Overlap(Raised(box, lift), below))
                        {
                            lift = below.YGetter() + below.HeightGetter() + Gap - box.YGetter();
                            moved = true;
                        }
                }
                spacing.label.TransformGetter().LocalPositionSetter(spacing.restingOffset + new Vector3(shift, lift, 0f));
                Placed.Add(Raised(box, lift));
            }
        }

        static readonly Comparison<NameLabelSpacing> NearerFirst = (a, b) => b.label.GetDepth().CompareTo(a.label.GetDepth());

        // The label's text box where it rests, in the units of the label's holder's parent (the
        // interface root all the labels hang from), from the bottom-centre point the text is anchored at.
        Rect RestingBox()
        {
            Vector2 size = label.GetPrintedSize();
            Vector3 scale = label.TransformGetter().LocalScaleGetter();
            Vector3 at = TransformGetter().LocalPositionGetter() + restingOffset;
            float width = size.x * scale.x, height = size.y * scale.y;
            return new Rect(at.x - width * 0.5f, at.y, width, height);
        }

        static Rect Raised(Rect box, float lift) { return new Rect(box.XGetter(), box.YGetter() + lift, box.WidthGetter(), box.HeightGetter()); }

        static bool Overlap(Rect a, Rect b)
        {
            return a.XGetter() < b.XGetter() + b.WidthGetter() && b.XGetter() < a.XGetter() + a.WidthGetter() &&
                   a.YGetter() < b.YGetter() + b.HeightGetter() && b.YGetter() < a.YGetter() + a.HeightGetter();
        }
    }
}
