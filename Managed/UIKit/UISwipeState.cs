// What the swipe pager reports with its state message when a glide starts or is stopped.
namespace UIKit
{
    public class UISwipeState
    {
        // Where the glide goes (local x of the content); 0 in a stop report.
        public float targetX;
        public bool moving;
    }
}
