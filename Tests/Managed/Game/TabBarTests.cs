// The tab bar: one page shown, the chosen tab marked, the target told; bounds and unmarkable tabs.
using GameScreenBench;
using GameScripts.Screens.Common;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    public class TabTarget : MonoBehaviour
    {
        public int selected = -1;
        public void OnTabSelected(int index) { selected = index; }
    }

    [TestFixture]
    public class TabBarTests
    {
        ScreenBench bench;
        TabBar bar;
        TabTarget target;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            bar = bench.Child("bar").AddComponentOfType<TabBar>();
            target = bench.Child("target").AddComponentOfType<TabTarget>();
            bar.target = target.GameObjectGetter();
            bar.pages = new[] { bench.Child("page 0"), bench.Child("page 1") };
            bar.tabButtons = new[] { Tab("tab 0", 3), Tab("tab 1", 3) };
        }

        [TearDown] public void Close() { bench.Dispose(); }

        GameObject Tab(string name, int children)
        {
            GameObject tab = bench.Child(name);
            for (int i = 0; i < children; i++)
                UIKitTools.AddChild(tab);
            return tab;
        }

        static bool Marked(GameObject tab) { return tab.transform.GetChild(TabBar.MarkChild).GameObjectGetter().activeSelf; }

        [Test]
        public void SelectingShowsOnePageMarksItsTabAndTellsTheTarget()
        {
            bar.SelectTab(1);
            Assert.AreEqual(1, target.selected);
            Assert.AreEqual(new[] { false, true }, new[] { bar.pages[0].activeSelf, bar.pages[1].activeSelf });
            Assert.AreEqual(new[] { false, true }, new[] { Marked(bar.tabButtons[0]), Marked(bar.tabButtons[1]) });
            bar.SelectTab(0);
            Assert.AreEqual(new[] { true, false }, new[] { bar.pages[0].activeSelf, bar.pages[1].activeSelf });
            Assert.AreEqual(new[] { true, false }, new[] { Marked(bar.tabButtons[0]), Marked(bar.tabButtons[1]) });
        }

        [TestCase(2)]
        [TestCase(-1)]
        public void AnIndexOutsideThePagesDoesNothing(int index)
        {
            bar.SelectTab(index);
            Assert.AreEqual(-1, target.selected);
            Assert.AreEqual(0, bar.current);
        }

        [Test]
        public void ATabWithTwoChildrenIsNotMarked()
        {
            GameObject small = Tab("small", 2);
            bar.MarkTab(small);
            Assert.IsTrue(Marked(bar.tabButtons[0]) && Marked(bar.tabButtons[1]), "the others keep their marks");
        }
    }
}
