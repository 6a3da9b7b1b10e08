// Where a drop-down list opens: above or below its element, or by where the element is on screen.
namespace UIKit
{
    public enum UIDropDownPosition
    {
        Auto = 0,
        Above = 1,
        Below = 2,
    }
}
