// Which point of a widget's box lies on its transform's origin: rows top, middle, bottom; columns
// left, centre, right.
namespace UIKit
{
    public enum AnchorPoint
    {
        TopLeft = 0,
        Top = 1,
        TopRight = 2,
        Left = 3,
        Center = 4,
        Right = 5,
        BottomLeft = 6,
        Bottom = 7,
        BottomRight = 8,
    }
}
