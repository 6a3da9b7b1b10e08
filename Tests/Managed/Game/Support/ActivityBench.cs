// The screen bench for the activity rewards panel: the sample tables (texts from the fixture table),
// a fresh hub with a player of level 3, records timed around the bench's server time, and the panel
// made from its sample prefab (its Start runs in the first frame).
using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Screens;
using GameScripts.Screens.Activity;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;
using RewardEntry = GameScripts.GameState.Activities.RewardEntry;

namespace GameScreenBench
{
    public sealed class ActivityBench : IDisposable
    {
        public const string PanelPrefab = "ui/activity/panel";
        public const string BadgePrefab = "ui/activity/badge button";

        public readonly ScreenBench bench = new ScreenBench();
        public readonly long now;

        public ActivityBench()
        {
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field3 = 3 };
            now = GameEventHub.GetServerTimeMs();
        }

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }

        public ActivityPanel Panel()
        {
            GameObject made = UIKitTools.AddChild(bench.root, ScreenResources.LoadPrefab(PanelPrefab));
            ScriptedInput.Frame();
            return made.GetComponent<ActivityPanel>();
        }

        public GrantBadge Badge()
        {
            GameObject made = UIKitTools.AddChild(bench.root, ScreenResources.LoadPrefab(BadgePrefab));
            return made.GetComponent<GrantBadge>();
        }

        public static StructReward Reward(int kind, long amount) { return new StructReward { Field1 = kind, Field2 = amount, Field3 = 1 }; }

        public static RewardEntry Entry(int id, params StructReward[] rewards)
        {
            return new RewardEntry { id = id, description = "entry " + id, rewards = new List<StructReward>(rewards) };
        }

        // A record running from start to end milliseconds after the bench's now.
        public ActivityRecord Record(int kind, long start, long end, params RewardEntry[] entries)
        {
            return new ActivityRecord
            {
                kind = kind, label = "label " + kind, title = "title " + kind, description = "text " + kind,
                startText = "2026-12-01 10:00:00", endText = "2026-12-31 22:00:00",
                startMs = now + start, endMs = now + end, entries = new List<RewardEntry>(entries)
            };
        }

        public static ActivityStateGroup States(int kind, params int[] idsAndValues)
        {
            var group = new ActivityStateGroup { kind = kind };
            for (int i = 0; i + 1 < idsAndValues.Length; i += 2)
                group.states.Add(new ActivityState { id = idsAndValues[i], value = idsAndValues[i + 1] });
            return group;
        }

        public static StageItem Item(int id, int first, int second, int state, params StructReward[] rewards)
        {
            return new StageItem { id = id, first = first, second = second, state = state, rewards = new List<StructReward>(rewards) };
        }

        // A two-stage event that runs from start to end milliseconds after now.
        public StageEvent Stage(long start, long end)
        {
            return new StageEvent
            {
                label = "stage", title = "stage title", description = "stage text",
                firstDateText = "2026-12-10 08:00:00", middleDateText = "2026-12-15 12:00:00", endDateText = "2026-12-20 20:00:00",
                startMs = now + start, middleMs = now, endMs = now + end
            };
        }

        public static RewardRow Row(GameObject made) { return made != null ? made.GetComponent<RewardRow>() : null; }

        public void Dispose() { bench.Dispose(); }
    }
}
