// The sample text panel loaded by its resource path: the language table's fallback to its first
// language, switching and forgetting languages, the announcement, the localized label and sprite,
// and labels of the interface font drawn offscreen and read back, also beside a second font object
// on the same material.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    // Counts the language announcements its object receives.
    public class LanguageListener : MonoBehaviour
    {
        public int heard;

        protected void OnLanguageChanged(LanguageTable table) { ++heard; }
    }

    [TestFixture]
    public class SampleTextTests
    {
        GameObject panelObject;
        LanguageTable table;
        UITextWidget label;
        UIImageWidget flag;

        [SetUp]
        public void LoadPanel()
        {
            PlayerPrefs.DeleteKey(LanguageTable.PreferenceKey);
            var prefab = (GameObject)Resources.Load("ui/sample text", typeof(GameObject));
            Assert.IsNotNull(prefab, "the sample text is a resource");
            panelObject = (GameObject)Object.Clone(prefab);
            table = panelObject.GetComponent<LanguageTable>();
            label = panelObject.transform.Find("label").GetComponent<UITextWidget>();
            flag = panelObject.transform.Find("flag").GetComponent<UIImageWidget>();
        }

        [TearDown]
        public void DropPanel()
        {
            UIDrawPanel panel = panelObject.GetComponent<UIDrawPanel>();
            foreach (UIDrawBatch batch in panel.GetDrawCalls().ToArray())
                Object.DestroyImmediate(batch.GameObjectGetter(), false);
            Object.DestroyImmediate(panelObject, false);
            PlayerPrefs.DeleteKey(LanguageTable.PreferenceKey);
        }

        // A second table over the sample's languages; the scene keeps the first as its instance.
        LanguageTable MakeTable()
        {
            var made = new GameObject("second table").AddComponentOfType<LanguageTable>();
            made.Languages = table.Languages;
            made.StartingLanguage = "Klingon";
            Assert.AreSame(table, LanguageTable.Instance);
            return made;
        }

        [Test]
        public void WithoutAStoredChoiceNorTheStartingLanguageTheFirstAssetLoads()
        {
            LanguageTable fresh = MakeTable();
            try
            {
                PlayerPrefs.DeleteKey(LanguageTable.PreferenceKey);
                Assert.AreEqual("greeting", fresh.Get("greeting"), "nothing loaded yet");
                Assert.AreEqual("English", fresh.CurrentLanguage);
                Assert.AreEqual("Hello", fresh.Get("greeting"));
                Assert.AreEqual("absent", fresh.Get("absent"));
                Assert.AreEqual("English", PlayerPrefs.GetString(LanguageTable.PreferenceKey));
            }
            finally
            {
                Object.DestroyImmediate(fresh.GameObjectGetter(), false);
            }
        }

        [Test]
        public void AStoredChoiceWins()
        {
            LanguageTable fresh = MakeTable();
            try
            {
                PlayerPrefs.StoreString(LanguageTable.PreferenceKey, "Deutsch");
                Assert.AreEqual("Deutsch", fresh.CurrentLanguage);
                Assert.AreEqual("Hallo", fresh.Get("greeting"), "CRLF lines");
            }
            finally
            {
                Object.DestroyImmediate(fresh.GameObjectGetter(), false);
            }
        }

        [Test]
        public void SwitchingAnnouncesOnlyARealChangeAndAMissingLanguageIsForgotten()
        {
            var listener = new GameObject("listener").AddComponentOfType<LanguageListener>();
            try
            {
                Assert.AreEqual("English", table.CurrentLanguage, "loaded when the panel's localized content was enabled");
                table.SetLanguage("English");
                Assert.AreEqual(0, listener.heard, "the current language sends nothing");
                table.SetLanguage("Deutsch");
                Assert.AreEqual(1, listener.heard);
                Assert.AreEqual("Hallo", table.Get("greeting"));
                Assert.AreEqual("Deutsch", PlayerPrefs.GetString(LanguageTable.PreferenceKey));

                table.SetLanguage("Klingon");
                Assert.AreEqual("Hallo", table.Get("greeting"), "the texts stay");
                Assert.IsFalse(PlayerPrefs.HasKey(LanguageTable.PreferenceKey), "the choice is forgotten");
                table.SetLanguage("");
                Assert.AreEqual("greeting", table.Get("greeting"));
                Assert.AreEqual("Deutsch", table.CurrentLanguage);
                Assert.AreEqual(1, listener.heard);
            }
            finally
            {
                Object.DestroyImmediate(listener.GameObjectGetter(), false);
            }
        }

        [Test]
        public void LocalizedContentFillsTheLabelAndTheSpriteAndFollowsTheLanguage()
        {
            panelObject.BroadcastMessage("Start");
            Assert.AreEqual("Hello", label.GetText());
            Assert.AreEqual("green", flag.GetSpriteName());
            table.SetLanguage("Deutsch");
            Assert.AreEqual("Hallo", label.GetText(), "the label's first text stays its key");
            Assert.AreEqual("blue", flag.GetSpriteName());
            var content = label.GetComponent<UILocalizedContent>();
            label.SetText("changed by hand");
            content.Localize(table);
            Assert.AreEqual("changed by hand", label.GetText(), "the same language is not applied again");
        }

        // How many pixels of the box [x0, x1) x [y0, y1) are lit.
        static int CountLit(int x0, int x1, int y0, int y1)
        {
            var xs = new System.Collections.Generic.List<int>();
            var ys = new System.Collections.Generic.List<int>();
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                {
                    xs.Add(x);
                    ys.Add(y);
                }
            int lit = 0;
            foreach (byte[] pixel in SamplePixels.DrawAndRead(xs.ToArray(), ys.ToArray()))
                lit += pixel[0] > 96 ? 1 : 0;
            return lit;
        }

        UITextWidget AddWords(UIBitmapFont font, string text, int x, int top)
        {
            var words = UIKitTools.AddWidget<UITextWidget>(panelObject);
            words.SetFont(font);
            words.SetAnchorPoint(AnchorPoint.TopLeft);
            words.GetCachedTransform().LocalScaleSetter(new Vector3(20, 20, 1));
            words.GetCachedTransform().LocalPositionSetter(new Vector3(x, top, 0));
            words.SetText(text);
            return words;
        }

        // "HH HH" from x -60 with its line top at y 20 (one unit per pixel, the baseline at y 0): the
        // stems of its first word are lit and the space between the words is not.
        void AssertTwoWordsDrawn(UIBitmapFont font)
        {
            WordData h = font.GlyphTexture.RenderGlyph('H');
            int space = font.GlyphTexture.RenderGlyph(' ').advance;
            int baseline = 20 - 20;
            int inkTop = baseline + (int)h.top - 1;
            int firstEnd = -60 + h.advance + (int)h.left + h.width;
            int secondStart = -60 + 2 * h.advance + space + (int)h.left;
            Assume.That(secondStart - firstEnd > 3);

            int lit = CountLit(-60 + (int)h.left, firstEnd, baseline + 1, inkTop);
            int litInGap = CountLit(firstEnd + 1, secondStart - 1, baseline + 1, inkTop);
            Assert.Greater(lit, 2 * (inkTop - baseline), "the stems of two letters");
            Assert.AreEqual(0, litInGap, "the space between the words");
        }

        [Test]
        public void ALabelDrawsItsGlyphsAndNothingBetweenTheWords()
        {
            label.GameObjectGetter().SetActive(false);
            flag.GameObjectGetter().SetActive(false);
            AddWords(label.GetFont(), "HH HH", -60, 20);
            panelObject.GetComponent<UIDrawPanel>().FrameUpdate();
            AssertTwoWordsDrawn(label.GetFont());
        }

        // As two assets files that each declare a font on the interface material: the font set up
        // last must not hide the other's glyphs, and its own are drawn too.
        [Test]
        public void TwoFontsOnOneMaterialBothDrawTheirGlyphs()
        {
            label.GameObjectGetter().SetActive(false);
            flag.GameObjectGetter().SetActive(false);
            UIBitmapFont first = label.GetFont();
            var second = new GameObject("second font").AddComponentOfType<UIBitmapFont>();
            try
            {
                second.Size = first.Size;
                second.FontMaterial = first.FontMaterial;
                second.RefreshTexture();
                AddWords(first, "HH HH", -60, 20);
                AddWords(second, "..", -60, -40);
                panelObject.GetComponent<UIDrawPanel>().FrameUpdate();

                AssertTwoWordsDrawn(first);
                WordData dot = second.GlyphTexture.RenderGlyph('.');
                int dotLeft = -60 + (int)dot.left, dotTop = -60 + (int)dot.top;
                Assert.Greater(CountLit(dotLeft, dotLeft + dot.width, dotTop - dot.rows, dotTop), 0, "the second font's dot");
            }
            finally
            {
                Object.DestroyImmediate(second.GameObjectGetter(), false);
            }
        }
    }
}
