// How the GUI's texture control fits a texture into a rectangle.
namespace TarnuEngine
{
    public enum TextureScaleMode
    {
        StretchToFill = 0, // the whole texture fills the rectangle
        ScaleAndCrop = 1,  // keeps its aspect and fills the rectangle; the excess is cut off
        ScaleToFit = 2     // keeps its aspect and fits inside the rectangle
    }
}
