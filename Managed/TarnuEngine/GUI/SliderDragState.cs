// What a slider or scroll bar keeps between events while its thumb is dragged, per control id.
namespace TarnuEngine
{
    /// <summary>The drag state of a slider or scroll bar, kept per control id.</summary>
    public class SliderDragState
    {
        /// <summary>Where the drag started, in pixels along the axis from the control's edge.</summary>
        public float dragStartPos;   // pixels along the axis, from the control's edge
        /// <summary>The value when the drag started.</summary>
        public float dragStartValue;
        /// <summary>True while the thumb is dragged.</summary>
        public bool isDragging;

        /// <summary>A state with no drag.</summary>
        public SliderDragState() { }
    }
}
