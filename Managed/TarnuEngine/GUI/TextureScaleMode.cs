// How the GUI's texture control fits a texture into a rectangle.
namespace TarnuEngine
{
    /// <summary>How the GUI's texture control fits a texture into a rectangle.</summary>
    public enum TextureScaleMode
    {
        /// <summary>The whole texture fills the rectangle.</summary>
        StretchToFill = 0,
        /// <summary>The texture keeps its aspect and fills the rectangle; the excess is cut off.</summary>
        ScaleAndCrop = 1,
        /// <summary>The texture keeps its aspect and fits inside the rectangle.</summary>
        ScaleToFit = 2
    }
}
