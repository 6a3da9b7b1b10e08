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
        static void AssertColour(int r, int g, int b, byte[] pixel, string what)
        {
            Assert.AreEqual(r, pixel[0], 2, what + " red");
            Assert.AreEqual(g, pixel[1], 2, what + " green");
            Assert.AreEqual(b, pixel[2], 2, what + " blue");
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
                // Cells 60 units apart from (-90, 90): cell 0 the sword, cell 1 the orb, cell 3 locked.
                AssertColour(255, 0, 0, SurfacePixels.Read(128 - 90, 128 + 90), "cell 0");
                AssertColour(0, 0, 255, SurfacePixels.Read(128 - 30, 128 + 90), "cell 1");
                AssertColour(128, 128, 128, SurfacePixels.Read(128 + 90, 128 + 90), "cell 3, locked");
                AssertColour(128, 128, 128, SurfacePixels.Read(128 + 90, 128 - 90), "cell 15, locked");
                AssertColour(0, 0, 0, SurfacePixels.Read(128 - 60, 128 + 90), "between the cells");
            }
        }
    }
}
