// The unit of an atlas's sprite rectangles: pixels (y growing downward) or texture coordinates
// (0..1, origin at the bottom left).
namespace UIKit
{
    public enum AtlasCoordinates
    {
        Pixels = 0,
        TexCoords = 1,
    }
}
