// Shaders, materials and renderers from scripts: shaders by name, properties, pass activation and
// the material slots of a renderer.
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace RenderingApiTests
{
    [TestFixture]
    public class MaterialTests
    {
        List<string> m_Errors;

        [SetUp]
        public void Listen()
        {
            m_Errors = new List<string>();
            Application.SetLogHandler((message, trace, type) => { if (type == LogType.Error) m_Errors.Add(message); });
        }

        [TearDown]
        public void StopListening() { Application.SetLogHandler(null); }

        [DllImport("__Internal")] static extern int TarnuTestHost_RendererMaterialIDs(int renderer, [Out] int[] ids, int capacity);

        // The instance ids in the renderer's material slots.
        static int[] Slots(Renderer renderer)
        {
            int[] ids = new int[8];
            int count = TarnuTestHost_RendererMaterialIDs(renderer.InstanceIdGetter(), ids, ids.Length);
            System.Array.Resize(ref ids, count);
            return ids;
        }

        static Renderer NewRenderer(out GameObject gameObject)
        {
            gameObject = new GameObject("renderer");
            return (Renderer)gameObject.AddComponent("MeshRenderer");
        }

        [Test]
        public void ShadersAreFoundByNameOnly()
        {
            Shader shader = Shader.Find("Test/TwoPass");
            Assert.IsNotNull(shader);
            Assert.AreEqual("Test/TwoPass", shader.name);
            Assert.IsNull(Shader.Find("Test/Unknown"));
            Assert.IsNull(Shader.Find(null));
            Assert.AreEqual(0, m_Errors.Count, "an unknown name logs nothing");
        }

        [Test]
        public void NewMaterialsTakeTheShaderOrTheSource()
        {
            Shader shader = Shader.Find("Test/Plain");
            Material material = new Material(shader);
            Assert.AreSame(shader, material.shader);
            Assert.AreEqual("Test/Plain", material.name);
            material.ColorSetter(new Color(0.5f, 0.25f, 1f, 1f));
            Material copy = new Material(material);
            Assert.AreEqual(new Color(0.5f, 0.25f, 1f, 1f), copy.ColorGetter());
            copy.shader = Shader.Find("Test/TwoPass");
            Assert.AreSame(Shader.Find("Test/TwoPass"), copy.shader);
            Assert.AreSame(shader, material.shader, "the source keeps its shader");
            Assert.Throws<System.NullReferenceException>(() => new Material((Shader)null));
            Assert.Throws<System.NullReferenceException>(() => new Material((Material)null));
        }

        [Test]
        public void ColoursTexturesAndVectorsReadBack()
        {
            Material material = new Material(Shader.Find("Test/TwoPass"));
            Color colour = new Color(0.2f, 0.4f, 0.6f, 0.8f);
            material.ColorSetter(colour);
            Assert.AreEqual(colour, material.GetColor("_Color"));
            material.SetVectorAsColor("_Tint", new Vector4(1f, 2f, 3f, 4f));
            Assert.AreEqual(new Color(1f, 2f, 3f, 4f), material.GetColor("_Tint"), "unclamped");
            Assert.AreEqual(new Color(0f, 0f, 0f, 0f), material.GetColor("_Missing"));
            Assert.IsNull(material.MainTextureGetter());
            Texture texture = (Texture)Resources.Load("texture", typeof(Texture2D));
            Assert.IsNotNull(texture);
            material.MainTextureSetter(texture);
            Assert.AreSame(texture, material.GetTexture("_MainTex"));
            material.MainTextureOffsetSetter(new Vector2(0.5f, 0.25f));
            material.MainTextureScaleSetter(new Vector2(2f, 2f));
            material.SetFloat("_Gloss", 0.5f);
            material.SetTexture("_MainTex", null);
            Assert.IsNull(material.MainTextureGetter());
        }

        [Test]
        public void SetPassOutsideTheSubshaderLogsAndFails()
        {
            Material material = (Material)Resources.Load("twopass", typeof(Material));
            Assert.IsTrue(material.SetPass(1));
            Assert.IsFalse(material.SetPass(2));
            Assert.IsFalse(material.SetPass(-1));
            CollectionAssert.AreEqual(new[]
            {
                "Trying to access pass 2, but material 'twopass' subshader (0) has only 2 valid passes.",
                "Trying to access pass -1, but material 'twopass' subshader (0) has only 2 valid passes.",
            }, m_Errors);
        }

        [Test]
        public void SingleMaterialsFillTheFirstSlotAndArraysReplaceTheList()
        {
            GameObject gameObject;
            Renderer renderer = NewRenderer(out gameObject);
            Material a = new Material(Shader.Find("Test/Plain"));
            Material b = new Material(Shader.Find("Test/Plain"));
            int ia = a.InstanceIdGetter(), ib = b.InstanceIdGetter();
            renderer.sharedMaterials = new Material[0];
            CollectionAssert.IsEmpty(Slots(renderer));
            renderer.sharedMaterial = a;
            CollectionAssert.AreEqual(new[] { ia }, Slots(renderer), "a renderer without materials gets one slot");
            renderer.sharedMaterials = new[] { a, null, a };
            CollectionAssert.AreEqual(new[] { ia, 0, ia }, Slots(renderer));
            renderer.sharedMaterial = b;
            CollectionAssert.AreEqual(new[] { ib, 0, ia }, Slots(renderer), "three slots kept, the first replaced");
            renderer.material = null;
            CollectionAssert.AreEqual(new[] { 0, 0, ia }, Slots(renderer));
            renderer.materials = new Material[0];
            CollectionAssert.IsEmpty(Slots(renderer));
            var error = Assert.Throws<System.NullReferenceException>(() => renderer.sharedMaterials = null);
            Assert.AreEqual("material array is null", error.Message);
            Object.DestroyImmediateDefault(gameObject);
            Assert.Throws<System.NullReferenceException>(() => renderer.sharedMaterial = a);
        }

        [Test]
        public void TheMaterialGetterMakesOneInstance()
        {
            GameObject gameObject;
            Renderer renderer = NewRenderer(out gameObject);
            Material shared = (Material)Resources.Load("twopass", typeof(Material));
            renderer.sharedMaterial = shared;
            Material instance = renderer.material;
            Assert.AreNotSame(shared, instance);
            Assert.AreEqual("twopass (Instance)", instance.name);
            Assert.AreSame(instance, renderer.material, "the second call makes no further copy");
            CollectionAssert.AreEqual(new[] { instance.InstanceIdGetter() }, Slots(renderer));
            Object.DestroyImmediateDefault(gameObject);
        }
    }
}
