// The text widget's effect: none, a shadow one pixel down and right, or an outline of four shadows.
namespace UIKit
{
    public enum UITextEffect
    {
        None = 0,
        Shadow = 1,
        Outline = 2,
    }
}
