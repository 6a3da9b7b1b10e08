// The axis along which a value slider fills.
namespace UIKit
{
    public enum UIValueSliderDirection
    {
        Horizontal = 0,
        Vertical = 1,
    }
}
