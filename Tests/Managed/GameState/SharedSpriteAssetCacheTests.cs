// The shared sprite asset cache on a data folder whose sprite material path holds a text asset: the
// wrong class gives null and is looked up again on the next call.
using GameScripts.Net;
using NUnit.Framework;

namespace GameStateEngineTests
{
    [TestFixture]
    public class SharedSpriteAssetCacheTests
    {
        [Test]
        public void AResourceOfAnotherClassGivesNullAndIsTriedAgain()
        {
            SharedSpriteAssetCache.cached = null;
            Assert.IsNotNull(TarnuEngine.Resources.LoadByPath(GameScripts.Sprites.SpritePlayerShared.EffectMaterialsPath), "a resource is there");
            Assert.IsNull(SharedSpriteAssetCache.Get());
            Assert.IsNull(SharedSpriteAssetCache.cached, "nothing kept");
            Assert.IsNull(SharedSpriteAssetCache.Get(), "the next call looks again and finds the same");
        }
    }
}
