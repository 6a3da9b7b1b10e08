// The item link button through the interface root's window stack, and the shared texture materials.
using GameScreenBench;
using GameScripts.Screens.Items;
using GameScripts.Screens.Windows;
using GameScripts.Widgets;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class ItemLinkAndMaterialTests
    {
        [Test]
        public void TheLinkClosesTheCurrentWindowAndOpensTheItemsInformation()
        {
            using (var bench = new ItemBench())
            {
                var stack = bench.bench.root.AddComponentOfType<WindowStack>();
                stack.OpenWindow(ItemLinkButton.ItemInfoPanel);
                GameObject previous = stack.windows[0];
                var link = bench.Child("link").AddComponentOfType<ItemLinkButton>();
                link.Init(ItemBench.Item(2001), 7, previous);
                Assert.AreEqual(7, link.value);
                link.OnClick();
                Assert.AreEqual(1, stack.windows.Count);
                Assert.AreNotSame(previous, stack.windows[0]);
                Assert.IsFalse(previous.activeSelf, "the current window closed");
                Assert.AreEqual(ItemLinkButton.ArgumentPrefix + "2001", stack.GetPanelArgument());
                link.Reset();
                Assert.IsNull(link.item);
                Assert.AreEqual(24, link.value);
            }
        }

        [Test]
        public void OneMaterialPerTextureNameUntilReleased()
        {
            var cache = new TextureMaterialCache();
            cache.ReleaseAll();
            Material sword = cache.GetMaterial("item/sword", null, false);
            Assert.AreSame(sword, cache.GetMaterial("item/sword", "not read", false));
            Assert.IsNotNull(sword.MainTextureGetter());
            Assert.AreEqual(TextureMaterialCache.ShaderName, sword.shader.name);
            Material missing = cache.GetMaterial("no such icon", null, false);
            Assert.IsNull(missing.MainTextureGetter());
            Assert.AreSame(missing, cache.GetMaterial("no such icon", null, false), "kept without a texture");
            Assert.IsNotNull(cache.GetMaterial("icons/orb", null, true).MainTextureGetter(), "by full path");
            cache.Release("item/sword");
            cache.Release("never cached");
            Assert.AreNotSame(sword, cache.GetMaterial("item/sword", null, false));
            cache.ReleaseAll();
            Assert.AreEqual(0, cache.materials.Count);
        }
    }
}
