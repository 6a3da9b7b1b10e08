// The paged strip scroller's arrows and steps, the x follower, and the two sample lists with
// their rows.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Screens.Lists;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    public class RequestRowLog : MonoBehaviour
    {
        public readonly List<string> heard = new List<string>();

        void OnRequestAccepted(long id) { heard.Add("accepted " + id); }

        void OnRequestRefused(long id) { heard.Add("refused " + id); }
    }

    [TestFixture]
    public class StripAndSampleListTests
    {
        ScreenBench bench;
        Transform strip;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            GameObject holder = bench.Child("strip");
            holder.AddComponentOfType<UIGridLayout>().cellWidth = 100f;
            strip = holder.transform;
        }

        [TearDown] public void Close() { bench.Dispose(); }

        static UIStateButton Arrow(GameObject holder)
        {
            holder.AddComponentOfType<BoxCollider>();
            var button = holder.AddComponentOfType<UIStateButton>();
            button.image = holder.AddComponentOfType<UIImageWidget>();
            return button;
        }

        // Cells children of the strip, at x 0; the back arrow's copy of the script is returned, the
        // forward arrow's copy in forward.
        PagedStripScroller Scrollers(int cells, out PagedStripScroller forward)
        {
            for (int i = 0; i < cells; ++i)
                UIKitTools.AddChild(strip.GameObjectGetter());
            UIStateButton back = Arrow(bench.Child("back")), next = Arrow(bench.Child("forward"));
            PagedStripScroller backScroller = back.GameObjectGetter().AddComponentOfType<PagedStripScroller>();
            forward = next.GameObjectGetter().AddComponentOfType<PagedStripScroller>();
            foreach (PagedStripScroller scroller in new[] { backScroller, forward })
            {
                scroller.strip = strip;
                scroller.backButton = back;
                scroller.forwardButton = next;
            }
            backScroller.direction = PagedStripScroller.Back;
            forward.direction = PagedStripScroller.Forward;
            ScriptedInput.Frame();
            return backScroller;
        }

        float X { get { return strip.LocalPositionGetter().x; } }

        [Test]
        public void TheArrowsStepTheStripWithinItsLimits()
        {
            PagedStripScroller forward;
            PagedStripScroller back = Scrollers(5, out forward);
            Assert.AreEqual(-500f, back.GetLowerLimit());
            Assert.IsFalse(back.backButton.IsEnabled, "back disabled at start");
            Assert.IsTrue(back.forwardButton.IsEnabled);
            forward.OnClick();
            Assert.AreEqual(-140f, X);
            forward.OnClick();
            forward.OnClick();
            Assert.AreEqual(-360f, X, "never below the lower limit + 140");
            ScriptedInput.Frame();
            Assert.IsFalse(back.forwardButton.IsEnabled, "no further forward step");
            Assert.IsTrue(back.backButton.IsEnabled);
            back.OnClick();
            Assert.AreEqual(-210f, X);
            back.OnClick();
            back.OnClick();
            Assert.AreEqual(0f, X, "never beyond the start");
            back.OnClick();
            Assert.IsFalse(back.backButton.IsEnabled);
        }

        [Test]
        public void NearTheStartTheBackArrowStaysDisabled()
        {
            PagedStripScroller forward;
            PagedStripScroller back = Scrollers(5, out forward);
            strip.LocalPositionSetter(new Vector3(-29f, 0f, 0f));
            ScriptedInput.Frame();
            Assert.IsFalse(back.backButton.IsEnabled);
            strip.LocalPositionSetter(new Vector3(-31f, 0f, 0f));
            ScriptedInput.Frame();
            Assert.IsTrue(back.backButton.IsEnabled);
        }

        [Test]
        public void AStripWithoutCellsCannotGoForward()
        {
            PagedStripScroller forward;
            PagedStripScroller back = Scrollers(0, out forward);
            Assert.AreEqual(0f, back.GetLowerLimit());
            forward.OnClick();
            Assert.AreEqual(0f, X);
            Assert.IsFalse(back.forwardButton.IsEnabled);
            forward.direction = "sideways";
            forward.OnClick();
            Assert.AreEqual(0f, X);
        }

        [Test]
        public void TheFollowersTakeTheReferencesX()
        {
            var follower = bench.Child("follower").AddComponentOfType<XFollower>();
            follower.reference = bench.Child("reference").transform;
            follower.firstFollower = bench.Child("first").transform;
            follower.secondFollower = bench.Child("second").transform;
            follower.reference.PositionSetter(new Vector3(42f, 1f, 2f));
            follower.secondFollower.PositionSetter(new Vector3(0f, 7f, 8f));
            ScriptedInput.Frame();
            Vector3 second = follower.secondFollower.PositionGetter();
            Assert.AreEqual(new[] { 42f, 7f, 8f }, new[] { second.x, second.y, second.z });
            Assert.AreEqual(42f, follower.firstFollower.PositionGetter().x);
        }

        GameObject Grid()
        {
            GameObject grid = bench.Child("grid");
            var layout = grid.AddComponentOfType<UIGridLayout>();
            layout.cellHeight = 30f;
            layout.arrangement = UIGridArrangement.Vertical;
            for (int i = 0; i < 3; ++i)
                UIKitTools.AddChild(grid).name = "old row";
            return grid;
        }

        [Test]
        public void TheFourLabelListHasSixteenSampleRows()
        {
            GameObject grid = Grid();
            var list = bench.Child("list").AddComponentOfType<FourLabelSampleList>();
            list.grid = grid;
            ScriptedInput.Frame();
            list.Fill();
            ScriptedInput.Frame();
            Assert.AreEqual(16, grid.transform.childCount, "the earlier rows replaced");
            var row = grid.transform.GetChild(7).GetComponent<FourLabelRow>();
            Assert.AreEqual(7, row.rowIndex);
            Assert.AreEqual(new[] { SampleRows.FirstText, "7", SampleRows.ThirdText, SampleRows.FourthText },
                            new[] { row.label1.GetText(), row.label2.GetText(), row.label3.GetText(), row.label4.GetText() });
            Assert.AreSame(grid.transform, row.GetComponent<UIDragObject>().target);
            Assert.AreEqual(-7 * 30f, grid.transform.GetChild(7).LocalPositionGetter().y, "placed by the grid");
        }

        static UITextSetter Button(GameObject row, string name)
        {
            GameObject holder = UIKitTools.AddChild(row);
            holder.name = name;
            var setter = holder.AddComponentOfType<UITextSetter>();
            setter.textWidget = holder.AddComponentOfType<UITextWidget>();
            return setter;
        }

        [Test]
        public void TheRequestListHasSixteenRowsOfIdElevenThatReportToIt()
        {
            GameObject prefab = bench.Child("row prefab");
            var script = prefab.AddComponentOfType<RequestActionRow>();
            script.label2 = prefab.AddComponentOfType<UITextWidget>();
            script.firstButton = Button(prefab, "accept");
            script.secondButton = Button(prefab, "refuse");
            prefab.AddComponentOfType<UIDragObject>();
            script.HideButtons();
            GameObject grid = Grid();
            var list = bench.Child("requests").AddComponentOfType<RequestActionSampleList>();
            var log = list.GameObjectGetter().AddComponentOfType<RequestRowLog>();
            list.grid = grid;
            list.rowPrefab = prefab;
            ScriptedInput.Frames(2);
            Assert.AreEqual(16, grid.transform.childCount);
            for (int i = 0; i < 16; ++i)
            {
                var row = grid.transform.GetChild(i).GetComponent<RequestActionRow>();
                Assert.AreEqual(11L, row.rowId);
                Assert.AreEqual(i.ToString(), row.label2.GetText());
                Assert.IsTrue(row.firstButton.GameObjectGetter().activeSelf, "buttons shown");
            }
            var last = grid.transform.GetChild(15).GetComponent<RequestActionRow>();
            Assert.AreEqual(GameScripts.Tables.ExlTableSet.LookupText(3229), last.firstButton.textWidget.GetText(), "captions on start-up");
            Assert.AreEqual(GameScripts.Tables.ExlTableSet.LookupText(3230), last.secondButton.textWidget.GetText());
            last.OnFirstButton();
            last.OnSecondButton();
            Assert.AreEqual(new[] { "accepted 11", "refused 11" }, log.heard.ToArray());
        }
    }
}
