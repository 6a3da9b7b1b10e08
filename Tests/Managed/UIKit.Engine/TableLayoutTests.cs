// Tables of variable cells: left edges from the column widths and margins, rows, vertical centring
// within a row, inactive children skipped, and the layout asked for at the next frame.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class TableLayoutTests
    {
        KitScene scene;
        UITableLayout table;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            table = scene.Make("table", null).AddComponentOfType<UITableLayout>();
            table.cellMargin = new Vector2(2.0f, 2.0f);
        }

        [TearDown]
        public void DropScene()
        {
            KitClock.Stop();
            scene.Dispose();
        }

        // A cell whose widget box spans [0, width] x [-height, 0] from its position.
        Transform Cell(string name, float width, float height)
        {
            var widget = scene.Make(name, table.TransformGetter()).AddComponentOfType<QuadWidget>();
            widget.SetAnchorPoint(AnchorPoint.TopLeft);
            Transform cell = widget.TransformGetter();
            cell.LocalScaleSetter(new Vector3(width, height, 1.0f));
            cell.LocalPositionSetter(new Vector3(99.0f, 99.0f, 7.0f));
            return cell;
        }

        static void AssertAt(Transform cell, float x, float y)
        {
            Vector3 at = cell.LocalPositionGetter();
            Assert.AreEqual(x, at.x, 1e-4f, cell.name + " x");
            Assert.AreEqual(y, at.y, 1e-4f, cell.name + " y");
            Assert.AreEqual(7.0f, at.z, cell.name + " keeps its z");
        }

        [Test]
        public void OneRowPlacesLeftEdgesAfterTheWiderColumnsAndMargins()
        {
            Transform a = Cell("a", 10.0f, 10.0f);
            Transform b = Cell("b", 20.0f, 10.0f);
            Transform c = Cell("c", 30.0f, 10.0f);
            table.Reposition();
            AssertAt(a, 2.0f, -2.0f);
            AssertAt(b, 16.0f, -2.0f);
            AssertAt(c, 40.0f, -2.0f);
        }

        [Test]
        public void TwoColumnsStartTheThirdCellOnTheSecondRow()
        {
            table.columns = 2;
            Transform[] cells = { Cell("a", 10.0f, 10.0f), Cell("b", 10.0f, 10.0f), Cell("c", 10.0f, 10.0f), Cell("d", 10.0f, 10.0f) };
            table.Reposition();
            AssertAt(cells[0], 2.0f, -2.0f);
            AssertAt(cells[1], 16.0f, -2.0f);
            AssertAt(cells[2], 2.0f, -16.0f);
            AssertAt(cells[3], 16.0f, -16.0f);
        }

        [Test]
        public void ATallCellSitsAtTheRowTopAndTheOthersAreCentred()
        {
            Transform tall = Cell("tall", 10.0f, 20.0f);
            Transform low = Cell("low", 10.0f, 10.0f);
            table.Reposition();
            AssertAt(tall, 2.0f, -2.0f);
            AssertAt(low, 16.0f, -7.0f);
        }

        [Test]
        public void InactiveChildrenAreSkippedAndKeepTheirPlace()
        {
            Transform a = Cell("a", 10.0f, 10.0f);
            Transform hidden = Cell("hidden", 50.0f, 10.0f);
            Transform c = Cell("c", 30.0f, 10.0f);
            hidden.GameObjectGetter().SetActive(false);
            table.Reposition();
            AssertAt(a, 2.0f, -2.0f);
            AssertAt(c, 16.0f, -2.0f);
            AssertAt(hidden, 99.0f, 99.0f);

            hidden.GameObjectGetter().SetActive(true);
            table.sortByName = true;
            hidden.GameObjectGetter().name = "0 first";
            table.Reposition();
            AssertAt(hidden, 2.0f, -2.0f);
            AssertAt(a, 56.0f, -2.0f);
        }

        [Test]
        public void ALayoutAskedForRunsOnceAtTheNextFrame()
        {
            KitClock.Start();   // the table's start lays out its (no) children
            Transform a = Cell("a", 10.0f, 10.0f);
            KitClock.Frame(0.02);
            AssertAt(a, 99.0f, 99.0f);
            table.repositionNow = true;
            KitClock.Frame(0.02);
            AssertAt(a, 2.0f, -2.0f);
            Assert.IsFalse(table.repositionNow);
        }
    }
}
