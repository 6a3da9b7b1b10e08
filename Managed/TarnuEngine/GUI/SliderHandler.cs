// One GUI event for one slider or scroll bar: draws the track and the thumb on repaint, starts a
// thumb drag or a paging click on press, follows the drag, ends it on release, and repeats paging
// while the pointer is held on the track. A size of 0 makes a plain slider (no paging); an end
// below the start makes a reversed control. The drag survives between events in the control's
// SliderDragState; the paging hold in the GUI's next repeat time and press side.
namespace TarnuEngine
{
    /// <summary>One GUI event for one slider or scroll bar: draws the track and thumb, starts, follows and ends a thumb drag, and pages while the track is held. A size of 0 makes a plain slider; an end below the start a reversed control.</summary>
    public struct SliderHandler
    {
        readonly Rect position;
        readonly float currentValue;
        readonly float size;
        readonly float start;
        readonly float end;
        readonly GUIStyle slider;
        readonly GUIStyle thumb;
        readonly bool horiz;
        readonly int id;

        const float kMinimumThumbHit = 12.0f;

        /// <summary>A handler of the slider with the id at the position: its value, thumb size, range start to end, track and thumb styles, and direction.</summary>
        public SliderHandler(Rect position, float currentValue, float size, float start, float end, GUIStyle slider, GUIStyle thumb,
                             bool horiz, int id)
        {
            this.position = position;
            this.currentValue = currentValue;
            this.size = size;
            this.start = start;
            this.end = end;
            this.slider = slider;
            this.thumb = thumb;
            this.horiz = horiz;
            this.id = id;
        }

        /// <summary>The value after this event; a handler without its two styles does nothing.</summary>
        public float HandleEvent()
        {
            if (slider == null || thumb == null)
                return currentValue;
            switch (EventTypeForControl())
            {
                case EventType.MouseDown: return OnPress();
                case EventType.MouseUp: return OnRelease();
                case EventType.MouseDrag: return OnDrag();
                case EventType.Repaint: return OnRepaint();
                default: return currentValue;
            }
        }

        float OnPress()
        {
            Event current = CurrentEvent();
            if (!position.ContainsPoint(current.MousePositionGetter()) || IsEmpty())
                return currentValue;
            GUI.PressSideSetter(0);
            GUIUtility.HotControlSetter(id);
            current.Use();
            if (ThumbHitRect().ContainsPoint(current.MousePositionGetter()))
            {
                BeginDrag(ClampedCurrentValue());
                return currentValue;
            }
            GUI.changed = true;
            if (CanPage())
            {
                StateObject().isDragging = false;
                GUI.RepeatTimeSetter(WallClock.NowGetter().AddMilliseconds(250));
                GUI.PressSideSetter(TroughSideOfPointer());
                return PagedValue();
            }
            // The thumb jumps under the pointer and the drag goes on from there.
            float value = ValueAtPointer();
            BeginDrag(value);
            return ClampValue(value);
        }

        float OnDrag()
        {
            if (GUIUtility.HotControlGetter() != id)
                return currentValue;
            SliderDragState state = StateObject();
            if (!state.isDragging)
                return currentValue;
            GUI.changed = true;
            CurrentEvent().Use();
            return ClampValue(state.dragStartValue + (PointerOffset() - state.dragStartPos) / PixelsScale());
        }

        float OnRelease()
        {
            if (GUIUtility.HotControlGetter() == id)
            {
                CurrentEvent().Use();
                GUIUtility.HotControlSetter(0);
            }
            return currentValue;
        }

        // A paging hold pages once more in each repaint at least 30 ms after the last step (250 ms
        // after the press), while the pointer stays on the pressed side; it ends at the thumb.
        float OnRepaint()
        {
            slider.DrawForControl(position, GUIContent.none, id);
            thumb.DrawForControl(ThumbRect(), GUIContent.none, id);
            Vector2 mouse = CurrentEvent().MousePositionGetter();
            if (GUIUtility.HotControlGetter() != id || !position.ContainsPoint(mouse) || IsEmpty())
                return currentValue;
            if (ThumbRect().ContainsPoint(mouse))
            {
                if (GUI.PressSideGetter() != 0)
                    GUIUtility.HotControlSetter(0);
                return currentValue;
            }
            GUI.InternalRepaintEditorWindow();
            System.DateTime now = WallClock.NowGetter();
            if (now < GUI.RepeatTimeGetter() || TroughSideOfPointer() != GUI.PressSideGetter())
                return currentValue;
            GUI.RepeatTimeSetter(now.AddMilliseconds(30));
            if (!CanPage())
                return ClampedCurrentValue();
            StateObject().isDragging = false;
            GUI.changed = true;
            return PagedValue();
        }

        /// <summary>The current event's type as this control sees it.</summary>
        public EventType EventTypeForControl() { return CurrentEvent().GetTypeForControl(id); }

        /// <summary>1 when the pointer is after the thumb along the axis, -1 when before it.</summary>
        public int TroughSideOfPointer()
        {
            Vector2 mouse = CurrentEvent().MousePositionGetter();
            Rect thumbRect = ThumbRect();
            return (horiz ? mouse.x > thumbRect.XGetter() : mouse.y > thumbRect.YGetter()) ? 1 : -1;
        }

        /// <summary>True when the range is empty (start equals end).</summary>
        public bool IsEmpty() { return start == end; }

        /// <summary>True when a press on the track pages: the thumb has a size and page scroll bars are on.</summary>
        public bool CanPage() { return size != 0.0f && GUI.usePageScrollbars; }

        /// <summary>The value paged by nine tenths of the visible size toward the pointer, clamped.</summary>
        public float PagedValue()
        {
            float direction = end >= start ? 1.0f : -1.0f;
            float step = size * direction * 0.9f;
            return ClampValue(PointerOffset() > PageBoundary() ? currentValue + step : currentValue - step);
        }

        /// <summary>The pixel offset along the axis, from the control's edge, of the thumb's far end.</summary>
        public float PageBoundary()
        {
            Rect thumbRect = ThumbRect();
            if (horiz)
                return thumbRect.XGetter() + thumbRect.WidthGetter() - position.XGetter();
            return thumbRect.YGetter() + thumbRect.HeightGetter() - position.YGetter();
        }

        /// <summary>The current event.</summary>
        public Event CurrentEvent() { return Event.CurrentGetter(); }

        /// <summary>The value whose thumb centre is under the pointer.</summary>
        public float ValueAtPointer()
        {
            Rect thumbRect = ThumbRect();
            float thumbLength = horiz ? thumbRect.WidthGetter() : thumbRect.HeightGetter();
            return (PointerOffset() - thumbLength * 0.5f) / PixelsScale() + start - size * 0.5f;
        }

        /// <summary>The value clamped into the range less the thumb's size.</summary>
        public float ClampValue(float value) { return Mathf.Clamp(value, MinimumValue(), MaximumValue()); }

        /// <summary>The rectangle where a press hits the thumb: a thin thumb is still hit within 12 pixels centred on it.</summary>
        public Rect ThumbHitRect()
        {
            Rect rect = ThumbRect();
            if (rect.WidthGetter() < kMinimumThumbHit)
            {
                rect.XSetter(rect.XGetter() - (kMinimumThumbHit - rect.WidthGetter()) * 0.5f);
                rect.WidthSetter(kMinimumThumbHit);
            }
            if (rect.HeightGetter() < kMinimumThumbHit)
            {
                rect.YSetter(rect.YGetter() - (kMinimumThumbHit - rect.HeightGetter()) * 0.5f);
                rect.HeightSetter(kMinimumThumbHit);
            }
            return rect;
        }

        /// <summary>Starts a thumb drag from the pointer at the value.</summary>
        public void BeginDrag(float value)
        {
            SliderDragState state = StateObject();
            state.dragStartPos = PointerOffset();
            state.dragStartValue = value;
            state.isDragging = true;
        }

        /// <summary>The control's drag state, kept by its id.</summary>
        public SliderDragState StateObject() { return (SliderDragState)GUIUtility.StateObjectFor(typeof(SliderDragState), id); }

        /// <summary>The thumb's rectangle for the current value, inside the track's padding.</summary>
        public Rect ThumbRect()
        {
            RectOffset pad = slider.PaddingOffsets();
            float scale = PixelsScale();
            float length = ThumbLength();
            float value = ClampedCurrentValue();
            float offset = start < end ? value - start : value + size - start;
            float extent = (start < end ? size * scale : size * -scale) + length;
            if (horiz)
                return new Rect(offset * scale + position.XGetter() + pad.left, position.YGetter() + pad.top, extent,
                                position.HeightGetter() - pad.vertical);
            return new Rect(position.XGetter() + pad.left, offset * scale + position.YGetter() + pad.top,
                            position.WidthGetter() - pad.horizontal, extent);
        }

        /// <summary>The current value, clamped into the range less the thumb's size.</summary>
        public float ClampedCurrentValue() { return ClampValue(currentValue); }

        /// <summary>The pointer's offset along the axis from the control's edge, in pixels.</summary>
        public float PointerOffset()
        {
            Vector2 mouse = CurrentEvent().MousePositionGetter();
            return horiz ? mouse.x - position.XGetter() : mouse.y - position.YGetter();
        }

        /// <summary>Pixels per value unit; negative for a reversed control.</summary>
        public float PixelsScale()
        {
            if (horiz)
                return (position.WidthGetter() - slider.PaddingOffsets().horizontal - ThumbLength()) / (end - start);
            return (position.HeightGetter() - slider.PaddingOffsets().vertical - ThumbLength()) / (end - start);
        }

        /// <summary>The thumb's length along the axis: the thumb style's fixed size, else its padding.</summary>
        public float ThumbLength()
        {
            if (horiz)
                return thumb.fixedWidth != 0.0f ? thumb.fixedWidth : thumb.PaddingOffsets().horizontal;
            return thumb.fixedHeight != 0.0f ? thumb.fixedHeight : thumb.PaddingOffsets().vertical;
        }

        /// <summary>The largest value the thumb can take: the range's upper end less the thumb's size.</summary>
        public float MaximumValue() { return Mathf.Max(start, end) - size; }

        /// <summary>The smallest value the thumb can take: the range's lower end.</summary>
        public float MinimumValue() { return Mathf.Min(start, end); }
    }
}
