// Fonts from scripts: requests into a dynamic font's texture, the rebuild callback, the character
// table and the metrics of one character.
using System;
using System.Reflection;
using NUnit.Framework;
using TarnuEngine;

namespace FontTests
{
    [TestFixture]
    public class FontTests
    {
        static Font Load(string name) { return (Font)Resources.Load(name, typeof(Font)); }

        static void Rebuild(Font font)
        {
            // The names differ from the current ones, so the texture is rebuilt.
            string[] names = font.fontNames;
            string[] changed = new string[names.Length + 1];
            names.CopyTo(changed, 0);
            changed[names.Length] = "DejaVu Serif " + changed.Length;
            font.fontNames = changed;
        }

        [Test]
        public void RequestingCharactersWithOnlyAStringUsesSizeAndStyleZero()
        {
            Font font = Load("dynamic");
            Assert.IsNotNull(font);
            font.RequestCharactersInTexture("Qz");
            CharacterInfo info;
            Assert.IsTrue(font.GetCharacterInfo('Q', out info));
            Assert.AreEqual('Q', info.index);
            Assert.AreEqual(0, info.size);
            Assert.AreEqual(0, info.style);
            Assert.Greater(info.width, 0f);
            Assert.IsTrue(font.GetCharacterInfo('z', out info, 16), "size 16 is the font's own");
            Assert.IsFalse(font.GetCharacterInfo('z', out info, 20, 1));
            font.RequestCharactersInTexture("z", 20, 1);
            Assert.IsTrue(font.GetCharacterInfo('z', out info, 20, 1));
            Assert.AreEqual(20, info.size);
            Assert.AreEqual(1, info.style);
        }

        [Test]
        public void AMissingCharacterLeavesTheInfoAsItWas()
        {
            Font font = Load("static");
            CharacterInfo info = new CharacterInfo();
            info.index = 77;
            info.width = 3f;
            Assert.IsFalse(font.GetCharacterInfo('C', out info));
            Assert.AreEqual(77, info.index);
            Assert.AreEqual(3f, info.width);
            Assert.IsTrue(font.GetCharacterInfo('B', out info));
            Assert.AreEqual(8f, info.width);
            Assert.IsTrue(info.flipped);
            Assert.AreEqual(0.25f, info.uv.XGetter());
            Assert.AreEqual(7f, info.vert.WidthGetter());
            Assert.IsTrue(font.HasCharacter('A'));
            Assert.IsFalse(font.HasCharacter('C'));
        }

        [Test]
        public void TheRebuildCallbackRunsOncePerRebuild()
        {
            Font font = Load("dynamic");
            int calls = 0;
            font.RebuildCallbackSetter(delegate { ++calls; });
            Rebuild(font);
            Assert.AreEqual(1, calls);
            font.RequestCharactersInTexture("abc");
            Assert.AreEqual(1, calls, "characters that fit rebuild nothing");
            Rebuild(font);
            Assert.AreEqual(2, calls);
            font.RebuildCallbackSetter(null);
            Assert.IsNull(font.RebuildCallbackGetter());
            Rebuild(font);
            Assert.AreEqual(2, calls);
        }

        [Test]
        public void TheCharacterTableRoundTrips()
        {
            Font font = Load("static");
            CharacterInfo[] saved = font.characterInfo;
            Assert.AreEqual(2, saved.Length);
            Assert.AreEqual(65, saved[0].index);
            Assert.IsTrue(saved[1].flipped);
            try
            {
                CharacterInfo a = new CharacterInfo();
                a.index = -1;
                a.width = 4f;
                a.uv = new Rect(0.5f, 0.25f, 0.125f, -0.25f);
                CharacterInfo b = a;
                b.width = 6f;
                b.flipped = true;
                font.characterInfo = new CharacterInfo[] { a, b };
                CharacterInfo info;
                Assert.IsTrue(font.GetCharacterInfo((char)0, out info), "index -1 takes its position");
                Assert.AreEqual(4f, info.width);
                Assert.IsTrue(font.GetCharacterInfo((char)1, out info));
                Assert.AreEqual(6f, info.width);
                Assert.IsTrue(info.flipped);
                Assert.AreEqual(0.125f, info.uv.WidthGetter());
                CharacterInfo[] read = font.characterInfo;
                Assert.AreEqual(2, read.Length);
                Assert.AreEqual(6f, read[1].width);
            }
            finally
            {
                font.characterInfo = saved;
            }
        }

        [Test]
        public void NamesOfAStaticFontStay()
        {
            Font font = Load("static");
            font.fontNames = new string[] { "Other" };
            Assert.AreEqual(0, font.fontNames.Length);
        }

        [Test]
        public void ANullFontThrows()
        {
            Font font = Load("dynamic");
            ConstructorInfo constructor = typeof(Font).GetConstructor(BindingFlags.NonPublic | BindingFlags.Instance, null, Type.EmptyTypes, null);
            Font detached = (Font)constructor.Invoke(null);
            Assert.Throws<NullReferenceException>(() => detached.HasCharacter('a'));
            Assert.IsTrue(font.HasCharacter('a'));
        }
    }

    [TestFixture]
    public class DisplayAndGizmosTests
    {
        static Display[] List() { return (Display[])typeof(Display).GetField("displays", BindingFlags.NonPublic | BindingFlags.Static).GetValue(null); }
        static IntPtr Native(Display display) { return (IntPtr)typeof(Display).GetField("nativeDisplay", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(display); }
        static void Replace(IntPtr[] natives)
        {
            MethodInfo replace = typeof(Display).GetMethod("ReplaceDisplayList", BindingFlags.NonPublic | BindingFlags.Static);
            try { replace.Invoke(null, new object[] { natives }); }
            catch (TargetInvocationException e) { throw e.InnerException; }
        }

        [Test]
        public void TheMainDisplayAndTheListElementAreTwoObjects()
        {
            Display main = Display.MainGetter();
            Display[] list = List();
            Assert.AreEqual(1, list.Length);
            Assert.AreNotSame(list[0], main);
            Assert.AreEqual(IntPtr.Zero, Native(list[0]));
            Assert.AreEqual(IntPtr.Zero, Native(main));
            Assert.AreEqual(main.SystemWidthGetter(), main.RenderingWidthGetter());
            Assert.AreEqual(main.SystemHeightGetter(), main.RenderingHeightGetter());
            Assert.AreEqual(new RenderBuffer(), main.ColorBufferGetter());
            Assert.AreEqual(new RenderBuffer(), main.DepthBufferGetter());
            main.SetRenderingResolution(320, 240);
        }

        [Test]
        public void ReplacingTheListValidatesFirst()
        {
            Display main = Display.MainGetter();
            Display[] list = List();
            try
            {
                Replace(new IntPtr[] { new IntPtr(7) });
                Assert.AreEqual(1, List().Length);
                Assert.AreSame(List()[0], Display.MainGetter());
                Assert.AreEqual(new IntPtr(7), Native(Display.MainGetter()));
                Display[] before = List();
                Assert.Throws<IndexOutOfRangeException>(() => Replace(new IntPtr[0]));
                Assert.AreSame(before, List(), "a refused list changes nothing");
            }
            finally
            {
                typeof(Display).GetField("displays", BindingFlags.NonPublic | BindingFlags.Static).SetValue(null, list);
                typeof(Display).GetField("mainDisplay", BindingFlags.NonPublic | BindingFlags.Static).SetValue(null, main);
            }
        }

        [Test]
        public void GizmoCallsDoNothing()
        {
            new Gizmos();
            Gizmos.DrawLine(new Vector3(0, 0, 0), new Vector3(1, 2, 3));
            Gizmos.DrawWireSphere(new Vector3(1, 1, 1), 2f);
            Gizmos.ColorSetter(new Color(1, 0, 0, 1));
            Texture texture = ((Font)Resources.Load("dynamic", typeof(Font))).material.MainTextureGetter();
            Gizmos.DrawGUITexture(new Rect(0, 0, 8, 8), texture);
            Gizmos.DrawGUITexture(new Rect(0, 0, 8, 8), texture, null);
            Gizmos.DrawGUITexture(new Rect(0, 0, 8, 8), null, 1, 2, 3, 4, null);
        }

        [Test]
        public void TheFontMaterialRoundTrips()
        {
            Font font = (Font)Resources.Load("dynamic", typeof(Font));
            Material material = font.material;
            Assert.IsNotNull(material);
            Assert.AreSame(material.MainTextureGetter(), font.material.GetTexture("_MainTex"));
            font.material = null;
            Assert.IsNull(font.material);
            font.material = material;
            Assert.AreSame(material, font.material);
        }
    }
}
