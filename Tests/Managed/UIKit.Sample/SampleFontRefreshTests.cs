// The screen scaler's font refresh over the sample's interface resources: the interface font's
// material receives its glyph texture, once per scaler.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    [TestFixture]
    public class SampleFontRefreshTests
    {
        [Test]
        public void AScalerGivesTheBitmapFontsTheirGlyphTexturesOnce()
        {
            var font = (GameObject)Resources.Load("ui/fonts/interface font", typeof(GameObject));
            Assert.IsNotNull(font, "the interface font is a resource");
            Material material = font.GetComponent<UIBitmapFont>().FontMaterial;
            material.MainTextureSetter(null);
            var root = new GameObject("interface root");
            try
            {
                UIScreenScaler scaler = root.AddComponentOfType<UIScreenScaler>();
                Assert.IsNotNull(material.MainTextureGetter(), "refreshed when the scaler was enabled");
                material.MainTextureSetter(null);
                scaler.RefreshFonts();
                Assert.IsNull(material.MainTextureGetter(), "only once per scaler");
            }
            finally
            {
                Object.DestroyImmediate(root, false);
            }
        }
    }
}
