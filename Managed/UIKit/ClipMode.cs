// How a draw panel clips its widgets: not at all, or through one of three clipping variants of
// each material's shader (found by the shader's name with the mode's suffix); UIPanelClipping.
namespace UIKit
{
    public enum ClipMode
    {
        None = 0,
        HardEdge = 1,
        AlphaMask = 2,
        SoftEdge = 3,
    }
}
