// What a slider or scroll bar keeps between events while its thumb is dragged, per control id.
namespace TarnuEngine
{
    public class SliderDragState
    {
        public float dragStartPos;   // pixels along the axis, from the control's edge
        public float dragStartValue;
        public bool isDragging;

        public SliderDragState() { }
    }
}
