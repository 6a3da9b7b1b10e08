// What a draw panel shows for debugging: with Geometry its batch objects appear in the hierarchy.
namespace UIKit
{
    public enum UIDebugInfo
    {
        None = 0,
        Gizmos = 1,
        Geometry = 2,
    }
}
