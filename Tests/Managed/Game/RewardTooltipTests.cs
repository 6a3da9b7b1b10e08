// The reward tooltips from the activity panel's sample prefabs: the frame and line places by the
// number of rewards, an entry id found in two records, and the buttons of activity and stage rows,
// whose stage items come from the two-stage event's lists.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Screens;
using GameScripts.Screens.Activity;
using GameScripts.Screens.Common;
using GameScripts.Screens.Tooltips;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class RewardTooltipTests
    {
        static GameEventHub Hub { get { return ActivityBench.Hub; } }

        static StructReward[] Rewards(int n) { return Enumerable.Range(1, n).Select(i => ActivityBench.Reward(1, 10 * i)).ToArray(); }

        // The tooltip's lines (its children but the background), in order.
        static List<GameObject> Lines(RewardLinesTooltip tooltip)
        {
            var lines = new List<GameObject>();
            foreach (Transform child in tooltip.TransformGetter())
                if (child != tooltip.background.TransformGetter())
                    lines.Add(child.GameObjectGetter());
            return lines;
        }

        static Vector3 At(GameObject target) { return ScreenBench.LocalPosition(target); }

        [Test]
        public void TheFrameAndTheLinesFollowTheNumberOfRewards()
        {
            var cases = new[]
            {
                new { n = 0, frame = new Vector3(300, 30, 0), lines = new Vector3[0] },
                new { n = 1, frame = new Vector3(150, 60, 0), lines = new[] { new Vector3(20, 30, 0) } },
                new { n = 2, frame = new Vector3(150, 90, 0), lines = new[] { new Vector3(20, 60, 0), new Vector3(20, 30, 0) } },
                new { n = 3, frame = new Vector3(150, 120, 0), lines = new[] { new Vector3(20, 90, 0), new Vector3(20, 60, 0), new Vector3(20, 30, 0) } },
                new { n = 4, frame = new Vector3(300, 90, 0), lines = new[] { new Vector3(20, 60, 0), new Vector3(170, 60, 0), new Vector3(20, 30, 0), new Vector3(170, 30, 0) } },
                new { n = 5, frame = new Vector3(300, 120, 0), lines = new[] { new Vector3(20, 90, 0), new Vector3(170, 90, 0), new Vector3(20, 60, 0), new Vector3(170, 60, 0), new Vector3(20, 30, 0) } },
            };
            using (var bench = new ActivityBench())
            {
                foreach (var c in cases)
                {
                    var tooltip = UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab("ui/activity/reward tooltip")).GetComponent<ActivityRewardTooltip>();
                    StructReward[] rewards = Rewards(c.n);
                    tooltip.Show(new List<ActivityRecord> { bench.Record(3, -1, 1, ActivityBench.Entry(31, rewards), ActivityBench.Entry(32, Rewards(1))) }, 31);
                    Transform frame = tooltip.background.TransformGetter();
                    Assert.AreEqual(c.frame, frame.LocalScaleGetter(), c.n + " rewards");
                    Assert.AreEqual(c.frame * 0.5f, frame.LocalPositionGetter(), c.n + " rewards: placed at its half size");
                    List<GameObject> lines = Lines(tooltip);
                    Assert.AreEqual(c.lines, lines.Select(At).ToArray(), c.n + " rewards");
                    Assert.AreEqual(rewards.Select(RewardText.DescribeReward).ToArray(), lines.Select(l => l.GetComponent<UITextWidget>().GetText()).ToArray());
                    Assert.IsTrue(lines.All(l => l.transform.LocalScaleGetter() == new Vector3(20, 20, 0)));
                }
            }
        }

        [Test]
        public void AnIdInTwoRecordsAddsTheLinesOfBothOverTheLastFrame()
        {
            using (var bench = new ActivityBench())
            {
                var tooltip = UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab("ui/activity/reward tooltip")).GetComponent<ActivityRewardTooltip>();
                tooltip.Show(new List<ActivityRecord> { bench.Record(3, -1, 1, ActivityBench.Entry(31, Rewards(1))), bench.Record(4, -1, 1, ActivityBench.Entry(31, Rewards(2))) }, 31);
                Assert.AreEqual(3, Lines(tooltip).Count);
                Assert.AreEqual(new Vector3(150, 90, 0), tooltip.background.TransformGetter().LocalScaleGetter());
            }
        }

        // A row from the prefab with its kind and id; its tooltip button, once started, under the
        // bench's tooltip layer.
        static RewardTooltipButtonBase RowButton(ActivityBench bench, string prefab, int kind, int id)
        {
            RewardRow row = ActivityBench.Row(UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab(prefab)));
            row.kind = kind;
            row.id = id;
            row.TransformGetter().LocalPositionSetter(new Vector3(40, 50, 0));
            ScriptedInput.Frame();
            return row.ComponentsInChildren<RewardTooltipButtonBase>(true).Single();
        }

        [Test]
        public void RowButtonsShowTheirEntryAndStageItemsComeFromTheStageLists()
        {
            using (var bench = new ActivityBench())
            {
                GameObject layer = bench.bench.Child(RewardTooltipButtonBase.PopupParentName);
                StageEvent stage = bench.Stage(-1000, 5000);
                stage.firstItems.Add(ActivityBench.Item(6, 1, 0, 1, Rewards(4)));
                stage.secondItems.Add(ActivityBench.Item(6, 1, 0, 1, Rewards(3)));
                Hub.stageEventHolder.record = stage;
                Hub.activityData = new ActivityData { activities = new List<ActivityRecord> { bench.Record(3, -1, 1, ActivityBench.Entry(6, Rewards(1)), ActivityBench.Entry(7, Rewards(2))) } };
                Hub.specialActivities = new SpecialActivities { specialRecords = new List<ActivityRecord> { bench.Record(-1, -1, 1, ActivityBench.Entry(6, Rewards(5))) } };

                var cases = new[]
                {
                    new { prefab = "ui/activity/row", kind = 3, id = 7, lines = 2 },
                    new { prefab = "ui/activity/row", kind = -1, id = 6, lines = 5 },
                    new { prefab = "ui/activity/row", kind = 888, id = 6, lines = 4 },
                    new { prefab = "ui/activity/row", kind = 999, id = 6, lines = 3 },
                    new { prefab = "ui/activity/stage row", kind = 888, id = 6, lines = 4 },
                    new { prefab = "ui/activity/stage row", kind = 999, id = 6, lines = 3 },
                    new { prefab = "ui/activity/stage row", kind = 3, id = 6, lines = 0 },
                };
                foreach (var c in cases)
                {
                    RewardTooltipButtonBase button = RowButton(bench, c.prefab, c.kind, c.id);
                    Assert.AreSame(layer, button.popupParent, "found by name");
                    button.ShowTooltip();
                    RewardLinesTooltip[] shown = layer.ComponentsInChildren<RewardLinesTooltip>(true);
                    Assert.AreEqual(1, shown.Length, "one tooltip at a time");
                    Assert.AreEqual(c.lines, Lines(shown[0]).Count, c.prefab + " of kind " + c.kind);
                    // The layer and the row lie side by side under the bench's root, both unscaled.
                    Vector3 placed = At(shown[0].GameObjectGetter()), row = At(button.TransformGetter().parent.GameObjectGetter()), own = At(button.GameObjectGetter());
                    Assert.Greater(button.lift, 0f, "the prefab lifts its tooltip off the button");
                    Assert.AreEqual(new[] { row.x + own.x, row.y + own.y + button.lift }, new[] { placed.x, placed.y }, "above the button by its lift");
                    Assert.AreEqual(-1f, placed.z, "in front");
                }
            }
        }
    }
}
