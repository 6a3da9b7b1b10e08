// The item tip panel built in code over the sample fonts and tip prefabs: the layout, the font
// choice, the placement beside the touched point within the screen, documents written by the item
// classes (markup characters in texts included, and one that does not parse) and the action buttons.
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.Screens;
using GameScripts.Screens.Items;
using GameScripts.Widgets;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class ItemTipPanelTests
    {
        // A bound item whose tip body is one line of the given text, or a document given as it stands.
        class TextItem : ClientItem
        {
            public string lineText, document;

            public override string GetTipBody() { return FormatStyledLine(Color.White, 20, lineText, 0, 0, 0, 0); }
            public override string GetTipText() { return document ?? base.GetTipText(); }
        }

        static GameObject Part(GameObject parent, string name)
        {
            GameObject made = UIKitTools.AddChild(parent);
            made.name = name;
            return made;
        }

        static ItemTipPanel NewPanel(ItemBench bench)
        {
            GameObject tip = bench.Child("item tip");
            var panel = tip.AddComponentOfType<ItemTipPanel>();
            panel.boxRoot = Part(tip, "box");
            panel.boxRoot.AddComponent("BoxCollider");
            panel.mainBackground = Part(panel.boxRoot, "main background");
            panel.mainContent = Part(panel.boxRoot, "main content");
            panel.sideRoot = Part(tip, "side");
            panel.sideBackground = Part(panel.sideRoot, "side background");
            panel.sideContent = Part(panel.sideRoot, "side content");
            panel.smallFontSource = UIKitTools.AddChild(tip, ScreenResources.LoadPrefab("ui/fonts/interface font"));
            panel.largeFontSource = UIKitTools.AddChild(tip, ScreenResources.LoadPrefab("ui/fonts/interface font"));
            return panel;
        }

        static Vector3 Local(TipElement element) { return element.target.transform.LocalPositionGetter(); }

        [Test]
        public void TwoLinesAreLaidOutAsTheExampleSays()
        {
            using (var bench = new ItemBench())
            {
                ItemTipPanel panel = NewPanel(bench);
                var first = new TipElement(Part(panel.mainContent, "a"), 100, 20, TipElement.Plain);
                var second = new TipElement(Part(panel.mainContent, "b"), 80, 30, TipElement.Plain);
                panel.mainElements = new[] { first, second }.ToList();
                panel.buttonElements = new System.Collections.Generic.List<TipElement>();
                panel.LayoutMain();
                Assert.AreEqual(new Vector3(130, 87, 1), panel.mainBackground.transform.LocalScaleGetter());
                Assert.AreEqual(new Vector3(130, 87, 0), panel.boxRoot.GetComponent<BoxCollider>().SizeGetter());
                Assert.AreEqual(new Vector3(-50, 20.5f, 0), Local(first));
                Assert.AreEqual(new Vector3(-50, -11.5f, 0), Local(second));
            }
        }

        [Test]
        public void TextsFromSize24UseTheLargeFont()
        {
            using (var bench = new ItemBench())
            {
                ItemTipPanel panel = NewPanel(bench);
                Assert.AreSame(panel.largeFontSource.GetComponent<UIBitmapFont>(), panel.FontFor(24f));
                Assert.AreSame(panel.smallFontSource.GetComponent<UIBitmapFont>(), panel.FontFor(23.9f));
                Assert.AreNotSame(panel.FontFor(24f), panel.FontFor(23.9f));
            }
        }

        // panel (x, y), background height -> placed (x, y); the screen is 256 high, so s = 0.4
        static readonly float[][] PlaceCases =
        {
            new float[] { 60, 0, 60, 10, 30 },      // right half: to the left
            new float[] { -60, 0, 60, -10, 30 },    // left half: to the right; the lower half: upwards
            new float[] { 0, 10, 400, 50, -135 },   // upper half, pulled up to the bottom edge
            new float[] { 0, -10, 400, 50, 135 },   // lower half, pulled down to the top edge
        };

        [Test]
        public void TheTipIsPlacedBesideItsPointAndKeptOnTheScreen()
        {
            using (var bench = new ItemBench())
            {
                Assert.AreEqual(256, Screen.height);
                ItemTipPanel panel = NewPanel(bench);
                panel.uiCamera = SurfacePixels.AddPixelCamera(bench.Child("tip camera"));
                panel.initialised = true;
                foreach (float[] row in PlaceCases)
                {
                    panel.TransformGetter().LocalPositionSetter(new Vector3(row[0], row[1], 5));
                    panel.mainBackground.transform.LocalScaleSetter(new Vector3(100, row[2], 1));
                    panel.sideBackground.transform.LocalScaleSetter(new Vector3(0, 0, 0));
                    panel.Place(0f);
                    Vector3 placed = ScreenBench.LocalPosition(panel.GameObjectGetter());
                    Assert.AreEqual(row[3], placed.x, 0.01f, "x of ({0}, {1})", row[0], row[1]);
                    Assert.AreEqual(row[4], placed.y, 0.01f, "y of ({0}, {1})", row[0], row[1]);
                    Assert.AreEqual(-25f, placed.z, "30 in front");
                }
            }
        }

        [Test]
        public void AButtonWidensToHoldALongLabelAndTakesTouchesThere()
        {
            using (var bench = new ItemBench())
            {
                ItemTipPanel panel = NewPanel(bench);
                TipElement shortLabel = panel.MakeButton("Go", 1), longLabel = panel.MakeButton("Compose them all", 2);
                float face = shortLabel.target.SearchComponentInChildren<UIImageWidget>().TransformGetter().LocalScaleGetter().x;
                Assert.AreEqual(face, shortLabel.width, "a short label keeps the face");
                Assert.Greater(longLabel.width, face);
                Assert.AreEqual(longLabel.width, longLabel.target.SearchComponentInChildren<UIImageWidget>().TransformGetter().LocalScaleGetter().x);
                Assert.AreEqual(longLabel.width, longLabel.target.GetComponent<BoxCollider>().SizeGetter().x);
            }
        }

        [Test]
        public void TheItemClassesDocumentBuildsItsLinesAndButtons()
        {
            using (var bench = new ItemBench())
            {
                ClientItem sword = ItemBench.Put(0, 0, ItemBench.Item(1001, 1, 5));
                ItemTipPanel panel = NewPanel(bench);
                panel.Show(sword, 0, 0, 0, 1);
                int lines = sword.GetTipBody().Split('\n').Count(l => l.Length > 0);
                Assert.AreEqual(lines, panel.mainElements.Count, "one element per line");
                Assert.AreEqual(new[] { "action 1", "action 2" }, panel.buttonElements.Select(b => b.target.name).ToArray());
                Assert.AreEqual(FixtureTexts.Format(201), panel.buttonElements[0].target.SearchComponentInChildren<UITextWidget>().GetText());
                var title = panel.mainElements[0].target.GetComponent<UITextWidget>();
                Assert.AreEqual("Iron Sword", title.GetText());
                Assert.AreSame(panel.largeFontSource.GetComponent<UIBitmapFont>(), title.GetFont(), "the title is size 24");
                Assert.Greater(panel.mainElements[0].width, 0f);
                Assert.IsFalse(panel.sideContent.activeSelf, "no side column");
                Vector3 main = panel.mainBackground.transform.LocalScaleGetter();
                Assert.Greater(panel.mainElements[0].width, 24f * 5, "\"Iron Sword\" at size 24");
                float buttonRow = panel.buttonElements.Sum(b => b.width) + 8f;
                Assert.AreEqual(System.Math.Max(panel.mainElements.Max(e => e.width), buttonRow) + 30f, main.x, 0.01f);
            }
        }

        [Test]
        public void MarkupCharactersInTextsStayText()
        {
            using (var bench = new ItemBench())
            {
                var item = new TextItem { lineText = "<b>Ruby & \"Co\"</line><line size=\"99\">" };
                Assert.IsTrue(item.Init(2001, 1, 0, "", true));
                ItemTipPanel panel = NewPanel(bench);
                panel.Show(item, 0, 0, 0, 1);
                Assert.AreEqual(1, panel.mainElements.Count);
                Assert.AreEqual(item.lineText, panel.mainElements[0].target.GetComponent<UITextWidget>().GetText());

                item.document = "<tip><line size=\"20\">cut";
                panel.Show(item, 0, 0, 0, 1);
                Assert.AreEqual(1, panel.mainElements.Count, "a document that does not parse: one line");
                Assert.AreEqual("Ruby", panel.mainElements[0].target.GetComponent<UITextWidget>().GetText());
                item.document = "<!DOCTYPE tip [<!ENTITY x \"boom\">]><tip><line size=\"20\">&x;</line></tip>";
                panel.Show(item, 0, 0, 0, 1);
                Assert.AreEqual("Ruby", panel.mainElements[0].target.GetComponent<UITextWidget>().GetText(), "no DTDs");
            }
        }

        [Test]
        public void EveryCutOfARealDocumentShowsATipWithoutFailing()
        {
            using (var bench = new ItemBench())
            {
                ClientItem sword = ItemBench.Put(0, 0, ItemBench.Item(1001, 1, 5));
                string whole = sword.GetTipText();
                var item = new TextItem();
                Assert.IsTrue(item.Init(1001, 1, 0, "", true));
                ItemTipPanel panel = NewPanel(bench);
                for (int length = 0; length < whole.Length; length += 23)
                {
                    item.document = whole.Substring(0, length);
                    panel.Show(item, 0, 0, 0, 1);
                    Assert.AreEqual(1, panel.mainElements.Count, "cut at {0}: the one-line tip", length);
                }
            }
        }

        [Test]
        public void SideLinesSeparatorsAndItemLines()
        {
            using (var bench = new ItemBench())
            {
                string body = ClientItemSeed.FormatStyledLine(Color.White, 20, "main", 1, 0, 0, 0)
                    + ClientItemSeed.FormatStyledLine(Color.White, 16, "side", 1, 0, 0, 1)
                    + ClientItemSeed.FormatStyledLine(Color.White, 20, "", 1, 0, 0, 0)
                    + ClientItemSeed.FormatStyledLine(Color.White, 20, "Ruby line", 0, 1, 2001, 0);
                var item = new TextItem { document = ClientItemSeed.FrameTip(body) };
                Assert.IsTrue(item.Init(1001, 1, 0, "", true));
                ItemTipPanel panel = NewPanel(bench);
                panel.Show(item, 0, 0, 0, 1);
                CollectionAssert.AreEqual(new[] { TipElement.Plain, TipElement.Separator, TipElement.Separator, TipElement.Plain },
                    panel.mainElements.Select(e => e.kind).ToArray(), "a side line adds no separator; an empty line still does");
                Assert.AreEqual(1, panel.sideElements.Count);
                Assert.IsTrue(panel.sideContent.activeSelf);
                TipElement itemLine = panel.mainElements[3];
                Assert.AreSame(ItemIcon.Materials.GetMaterial("item/ruby", null, false), itemLine.target.SearchComponentInChildren<UITextureWidget>().GetMaterial());
                Assert.AreEqual(panel.mainElements.Max(e => e.width), panel.mainElements[1].target.transform.LocalScaleGetter().x, 0.01f,
                    "a separator spans the width");
            }
        }

        [Test]
        public void AButtonPerformsItsActionAndARefusedOneDisablesItself()
        {
            using (var bench = new ItemBench())
            {
                ClientItem sword = ItemBench.Put(0, 0, ItemBench.Item(1001, 1, 5));
                ItemTipPanel panel = NewPanel(bench);
                panel.Show(sword, 0, 0, 0, 1);
                GameObject buttonObject = panel.buttonElements[0].target;
                var button = buttonObject.GetComponent<ItemActionButton>();
                Assert.AreSame(panel.GameObjectGetter(), button.tipObject);
                button.action = 20;
                button.OnClick();
                Assert.IsFalse(buttonObject.GetComponent<UIStateButton>().IsEnabled, "action 20 is refused");
                button.OnShow();
                Assert.IsTrue(buttonObject.GetComponent<UIStateButton>().IsEnabled);
                button.action = (int)ItemAction.Action9;
                button.OnClick();
                Assert.IsFalse(panel.GameObjectGetter().activeSelf, "a performed action closes the tip");
            }
        }
    }
}
