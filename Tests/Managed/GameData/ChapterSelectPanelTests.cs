// The chapter panel inside the engine: the pages of each chapter group from the copy catalogue's
// unlocked chapters, the placeholder of an empty group 2, the focus copy in another group, the
// arrows and the strip width.
using System.Linq;
using GameDataTests;
using GameScripts.GameData.Copies;
using GameScripts.Screens.Chapters;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameDataEngineTests
{
    [TestFixture]
    public class ChapterSelectPanelTests
    {
        DataTableScope scope;
        GameObject root, prefab;
        ChapterSelectPanel panel;

        static GameCopyCatalog Catalog { get { return DataTableScope.Hub.gameCopyCatalog; } }

        [SetUp]
        public void MakeThePanel()
        {
            scope = new DataTableScope()
                .Put(31, new[] { "column1", "column11" }, new object[] { 11, 1 }, new object[] { 201, 150 })
                .Put(48, new[] { "id", "title", "bonus" }, new object[] { 1, "Forest Road", 0 }, new object[] { 2, "Old Mine", 0 });
            root = new GameObject("ChapterPanel");
            prefab = new GameObject("ChapterPagePrefab");
            prefab.AddComponentOfType<ChapterPage>();
            panel = root.AddComponentOfType<ChapterSelectPanel>();
            panel.itemPrefab = prefab;
            panel.pages = UIKitTools.AddChild(root).AddComponentOfType<UITabGroup>();
            panel.listPanel = UIKitTools.AddChild(root).AddComponentOfType<UIDrawPanel>();
            panel.titleHolder = UIKitTools.AddChild(root);
            panel.titleHolder.AddComponentOfType<UITextWidget>();
            panel.prevButton = UIKitTools.AddChild(root);
            panel.nextButton = UIKitTools.AddChild(root);
            foreach (int chapter in new[] { 1, 2, 100, 2000, 150 })
                Catalog.UnlockChapter(chapter);
            Catalog.UpdateTopChapters();
        }

        [TearDown]
        public void DropThePanel()
        {
            Object.DestroyImmediateDefault(root);
            Object.DestroyImmediateDefault(prefab);
            ChapterSelectPanel.currentGroup = 1;
            scope.Dispose();
        }

        int[] Shown() { return panel.items.Select(p => p.chapterId).ToArray(); }

        [Test]
        public void EachGroupShowsItsChapters()
        {
            panel.ShowGroup(1, false);
            CollectionAssert.AreEqual(new[] { 1, 2 }, Shown());
            panel.ShowGroup(2, false);
            CollectionAssert.AreEquivalent(new[] { 100, 2000, 150 }, Shown(), "group 2 includes 2000 and above");
            Assert.AreEqual(3, panel.pages.Pages.Length, "the pages of the earlier group are gone");
            panel.ShowGroup(3, false);
            CollectionAssert.AreEqual(new[] { 2000 }, Shown());
            Assert.AreEqual(2000, panel.selectedChapter, "the top chapter of type 5");
        }

        [Test]
        public void AnEmptyGroupTwoShowsOnePlaceholderPage()
        {
            Catalog.unlockedChapters.Clear();
            Catalog.UnlockChapter(1);
            panel.ShowGroup(2, false);
            CollectionAssert.IsEmpty(panel.items);
            ChapterPage placeholder = panel.pages.Pages.Single().GetComponent<ChapterPage>();
            Assert.AreEqual(100, placeholder.chapterId);
            Assert.IsTrue(placeholder.placeholder);
            panel.ShowGroup(3, false);
            Assert.IsNull(panel.pages.Pages, "an empty group 3 shows nothing");
        }

        [Test]
        public void OpeningOnAFocusCopySelectsItsChapterAndAnotherGroupIsRefused()
        {
            Catalog.SetValueC(201);
            panel.Open();
            Assert.AreEqual(2, ChapterSelectPanel.currentGroup, "chapter 150 is in group 2");
            Assert.AreEqual(150, panel.selectedChapter);
            Assert.AreEqual(150, panel.items[panel.pages.Current].chapterId);
            panel.ShowGroup(1, true);
            Assert.IsTrue(scope.logged.Contains(ChapterSelectPanel.OtherGroupLog));
            ChapterSelectPanel.ResetFocus();
            Assert.AreEqual(-1, Catalog.GetValueC());
        }

        [Test]
        public void SelectingAPageSetsTheArrowsAndTheTitle()
        {
            UIStateButton previous = panel.prevButton.AddComponentOfType<UIStateButton>();
            panel.prevButton.AddComponentOfType<BoxCollider>();
            previous.image = panel.prevButton.AddComponentOfType<UIImageWidget>();
            panel.ShowGroup(1, false);
            Catalog.SetLastPassedCopy(11);
            panel.OnPageSelected(1);
            Assert.AreEqual(2, panel.selectedChapter);
            Assert.IsTrue(previous.IsEnabled, "chapter 1 is unlocked");
            Assert.AreEqual(-1, Catalog.GetLastPassedCopy());
            Assert.AreEqual("Old Mine", panel.titleHolder.GetComponent<UITextWidget>().GetText());
            panel.ShowPrevious();
            Assert.AreEqual(1, panel.selectedChapter);
            panel.ShowPrevious();
            Assert.AreEqual(1, panel.selectedChapter, "chapter 0 is locked");
        }

        [Test]
        public void TheStripIsNineHundredSixtyTwoUpToThreeToTwoAndWiderInProportion()
        {
            Assert.AreEqual(962f, ChapterSelectPanel.StripWidth(1.2f));
            Assert.AreEqual(962f, ChapterSelectPanel.StripWidth(1.5f));
            Assert.AreEqual(2f / 1.5f * 960f + 2f, ChapterSelectPanel.StripWidth(2f), 0.001f);
            panel.listPanel.SetClipRange(new Vector4(1f, 2f, 3f, 640f));
            Vector4 clip = panel.FitStrip();
            Assert.AreEqual(new[] { 1f, 2f, 640f }, new[] { clip.x, clip.y, clip.w }, "only the width changes");
            Assert.AreEqual(clip.z, panel.listPanel.GetClipRange().z);
        }
    }
}
