// A page of the sample bag prefab drawn offscreen and read back: the icons at their cells and the
// default icon of a locked cell, where the prefab's blue sprites were.
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.Screens.Items;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class BagPagePixelTests
    {
        static void AssertColour(int r, int g, int b, byte[] pixel, string what, int tolerance = 2)
        {
            Assert.AreEqual(r, pixel[0], tolerance, what + " red");
            Assert.AreEqual(g, pixel[1], tolerance, what + " green");
            Assert.AreEqual(b, pixel[2], tolerance, what + " blue");
        }

        [Test]
        public void TheIconsAreDrawnAtTheirCells()
        {
            using (var bench = new ItemBench())
            {
                ItemBench.Hub.inventory.SetBag0Size(3);
                ItemBench.Put(0, 0, ItemBench.Item(1001, 1, 1));
                ItemBench.Put(0, 1, ItemBench.Item(3001, 1, 2));
                BagGridView view = BagViewTests.BagPage(bench, 0);
                view.GameObjectGetter().BroadcastMessage("Start", null, UIMessages.DontRequireReceiver);
                view.GetComponent<UIDrawPanel>().FrameUpdate();
                Camera camera = SurfacePixels.AddPixelCamera(bench.Child("bag camera"));
                camera.Render();
                // Cells 60 units apart from (-90, 90): cell 0 the sword (its steel blade crosses the
                // icon's centre, filtered with the blade's shading), cell 1 the orb (its pale blue
                // middle), cell 3 locked: the default icon, its white question mark at the centre.
                AssertColour(200, 208, 220, SurfacePixels.Read(128 - 90, 128 + 90), "cell 0", 12);
                AssertColour(130, 220, 240, SurfacePixels.Read(128 - 30, 128 + 90), "cell 1", 12);
                AssertColour(240, 240, 240, SurfacePixels.Read(128 + 90, 128 + 90), "cell 3, locked", 16);
                AssertColour(240, 240, 240, SurfacePixels.Read(128 + 90, 128 - 90), "cell 15, locked", 16);
                AssertColour(0, 0, 0, SurfacePixels.Read(128 - 60, 128 + 90), "between the cells");
            }
        }
    }
}
