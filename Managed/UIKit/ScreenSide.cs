// The nine points of a camera's view that a screen anchor pins its object to.
namespace UIKit
{
    public enum ScreenSide
    {
        BottomLeft = 0,
        Left = 1,
        TopLeft = 2,
        Top = 3,
        TopRight = 4,
        Right = 5,
        BottomRight = 6,
        Bottom = 7,
        Center = 8,
    }
}
