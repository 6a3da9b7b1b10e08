// Sprite groups and libraries, the material cache and texture ids.
using System;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;
using Sprite = SpriteAnim.Sprite;

namespace SpriteAnimEngineTests
{
    [TestFixture]
    public class GroupAndMaterialTests
    {
        [SetUp]
        public void LoadScripts() { KitScripts.Load(); }

        [Test]
        public void GroupsStampTheirSpritesAndKnowTheirOwner()
        {
            var group = ScriptableObject.CreateInstanceOfType<SpriteGroupAsset>();
            group.name = "group";
            var sprite = ScriptableObject.CreateInstanceOfType<Sprite>();
            group.sprites = new[] { null, sprite };
            var library = ScriptableObject.CreateInstanceOfType<SpriteLibrary>();
            library.name = "library";
            library.groups = new[] { group };
            library.StampGroups();
            Assert.AreEqual("group", sprite.groupName);
            Assert.AreEqual(group.InstanceIdGetter(), sprite.groupId);
            Assert.AreEqual("library", group.ownerName);
            Assert.AreEqual(library.InstanceIdGetter(), group.OwnerId);
            Assert.AreSame(group, SpriteGroupAsset.Find(group.InstanceIdGetter()));
            Assert.IsNull(SpriteGroupAsset.Find(library.InstanceIdGetter()));
            Assert.AreSame(library, SpriteLibrary.Find(library.InstanceIdGetter()));
            group.SetOwner(null);
            Assert.AreEqual("", group.ownerName);
            Assert.AreEqual(0, group.OwnerId);
            Object.DestroyImmediateDefault(library);
            Object.DestroyImmediateDefault(group);
            Object.DestroyImmediateDefault(sprite);
        }

        static SpriteMaterialTemplate Template(int mode, Shader shader)
        {
            var template = ScriptableObject.CreateInstanceOfType<SpriteMaterialTemplate>();
            template.mode = mode;
            template.shader = shader;
            SpriteMaterialCache.Register(template);
            return template;
        }

        [Test]
        public void MaterialsAreSharedPerModeAndTexture()
        {
            Shader shader = ((SpriteMaterialTemplate)Resources.LoadByPath("sprites/tinted")).shader;
            Assert.IsNotNull(shader);
            var texture = new Texture2D(4, 4);
            SpriteMaterialTemplate zero = Template(0, shader);
            WeakReference first = SpriteMaterialCache.GetMaterial(-1, texture);
            Assert.IsNotNull(first);
            Assert.AreSame(first, SpriteMaterialCache.GetMaterial(0, texture));
            var material = (Material)first.Target;
            Assert.AreSame(texture, material.MainTextureGetter());
            Assert.IsNull(((Material)SpriteMaterialCache.GetMaterial(0, null).Target).MainTextureGetter());

            // A shader change of the template reaches the existing material.
            Shader other = Shader.Find("Sprites/Other");
            zero.shader = other;
            SpriteMaterialCache.GetMaterial(0, texture);
            Assert.AreEqual(other, material.shader);
            Object.DestroyImmediateDefault(zero);
        }

        [Test]
        public void ModesWithoutLiveTemplatesGiveNone()
        {
            using (var log = new KitLog())
            {
                Assert.IsNull(SpriteMaterialCache.GetMaterial(9, null));
                Assert.AreEqual(1, log.Count(SpriteAnimConstants.MissingMaterialSlotMessage + "Mode9"));
                SpriteMaterialTemplate dying = Template(7, null);
                Object.DestroyImmediateDefault(dying);
                Assert.IsNull(SpriteMaterialCache.GetMaterial(7, null));
                Assert.IsNull(SpriteMaterialCache.SlotOfMode(7));
                Assert.IsNull(SpriteMaterialCache.GetMaterial(7, null));
                Assert.AreEqual(1, log.Count(SpriteAnimConstants.MissingMaterialSlotMessage + "Mode7"));
            }
        }

        [Test]
        public void TextureIdsCountFromOneAndStopAt8192()
        {
            var registry = new SpriteTextureIdRegistry();
            Assert.AreEqual(0u, registry.GetId(null));
            Assert.AreEqual(1u, registry.GetIdOfInstance(10));
            Assert.AreEqual(2u, registry.GetIdOfInstance(12));
            Assert.AreEqual(1u, registry.GetIdOfInstance(10));
            for (int id = 14; registry.GetIdOfInstance(id) != 8191u; id += 2) {}
            using (var log = new KitLog())
            {
                Assert.AreEqual(0u, registry.GetIdOfInstance(-2));
                Assert.AreEqual(0u, registry.GetIdOfInstance(-4));
                Assert.AreEqual(2, log.Count(SpriteAnimConstants.TextureIdOverflowMessage));
            }
            Assert.AreEqual(1u, registry.GetIdOfInstance(10));
        }
    }
}
