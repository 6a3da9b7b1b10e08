// How a filled image cuts its visible part: a strip from one edge, or a sweep around a corner, the
// middle of an edge or the centre. Any other value draws the whole image.
namespace UIKit
{
    public enum UIFillDirection
    {
        LeftToRight = 0,
        BottomToTop = 1,
        RightToLeft = 2,
        TopToBottom = 3,
        RadialQuarter = 4,
        RadialHalf = 5,
        RadialFull = 6,
    }
}
