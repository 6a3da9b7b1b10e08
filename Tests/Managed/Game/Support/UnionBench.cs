// The union screens on the screen bench: the player (id 7) and the union tables (levels 9 and 10,
// the settings rows 1-4 by position), the union sample prefabs put under the bench's root and started,
// union records built for the model, the confirmation notices the panels open, and the requests
// that reached the test server (a fence request marks what was not sent).
using System;
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameScreenBench
{
    public sealed class UnionBench : IDisposable
    {
        public const long OwnId = 7;
        // A request no union screen sends, which the bench scenario decodes.
        public const int FenceRequest = 10504;
        // The test server's union trigger (see the bench scenario) and the leavings of the player
        // and of Oswin.
        public const int PushUnion = 911400;
        public const int PushOwnLeaving = 911401;
        public const int PushOtherLeaving = 911402;
        public const long OswinLastSeen = 1800000000;

        public readonly ScreenBench bench = new ScreenBench();
        readonly Action<string> previousLoader = GameEventHub.levelLoader;

        public UnionBench()
        {
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field1 = OwnId };
            foreach (int id in new[] { 3233, 3249, 3250, 3251, 3252, 4048 })
                FixtureTexts.SetRow(id, "T" + id + "|{0}", 0);
            UnionTables.Instance.levelTable = Union.levelTable = RewardWidgets.Table(
                new[] { "id", UnionTables.ExperienceColumn, UnionTables.CapacityColumn, "seats", "officerSeats", UnionTables.FeatureAColumn, UnionTables.FeatureBColumn },
                new object[] { 9, 9000, 55, 1, 1, 1, 0 },
                new object[] { 10, 0, 60, 1, 1, 1, 1 });
            Settings("1", "1", "1", "0");
        }

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }
        public static UnionModel Union { get { return Hub.unionModel; } }

        // Every settings row 1-4 with the same cells for the leader, position 2, position 1 and the rest.
        public static void Settings(string leader, string second, string first, string other)
        {
            UnionTables.Instance.settingsTable = RewardWidgets.Table(
                new[] { "id", UnionTables.LeaderColumn, UnionTables.SecondColumn, UnionTables.FirstColumn, UnionTables.OtherColumn },
                Enumerable.Range(1, 4).Select(row => new object[] { row, leader, second, first, other }).ToArray());
        }

        // The prefab under the bench's root, its scripts started.
        public T Open<T>(string prefab) where T : Component
        {
            GameObject made = UIKitTools.AddChild(bench.root, ScreenResources.LoadPrefab("ui/union/" + prefab));
            Assert.IsNotNull(made, prefab);
            ScriptedInput.Frame();
            return made.GetComponent<T>();
        }

        public static StructTradeUnionMember Member(long id, string name, int position, bool online, long lastSeen = 0)
        {
            return new StructTradeUnionMember { Field2 = id, Field3 = name, Field4 = 20, Field5 = position, Field6 = 100 + id, Field7 = lastSeen,
                                                Field8 = online ? 1 : 0, Field11 = 3 };
        }

        // The player's union at the level with the members, as 11403 gives it.
        public static void Load(int level, params StructTradeUnionMember[] members)
        {
            var record = new SocketStruct120 { Field1 = 900, Field2 = "Oak", Field3 = "notice", Field5 = "Mira", Field6 = level, Field7 = 4200,
                                               Field8 = members.Length, Field12 = 77000 };
            record.Field10.AddRange(members);
            Union.Apply11403(record);
        }

        // The player's union with the player as leader, Mira (42, position 2) and Oswin (43, position 0, offline).
        public static void LoadThree(int ownPosition = 3)
        {
            Load(9, Member(OwnId, "Tester", ownPosition, true), Member(42, "Mira", 2, true), Member(43, "Oswin", 0, false, OswinLastSeen));
        }

        // The server clock moved so that Oswin was last seen that many seconds ago.
        public void SeenAgo(long seconds)
        {
            bench.clock.Advance(OswinLastSeen + seconds - GameEventHub.GetServerTimeMs() / 1000);
        }

        // The confirmation notices open under the panel.
        public static ToastPopup[] Notices(Component panel) { return panel.ComponentsInChildren<ToastPopup>(true); }

        // The requests of the id sent before the fence request that follows them.
        public static List<BenchRequest> SentBeforeFence(BenchServer server, int id)
        {
            int fences = server.Requests().Count(r => r.id == FenceRequest);
            server.Trigger(FenceRequest);
            server.WaitFor(FenceRequest, fences + 1);
            return server.Requests().FindAll(r => r.id == id);
        }

        public static string Fields(BenchRequest request)
        {
            return string.Join(",", Enumerable.Range(1, 5).Select(k => request.Field(k) ?? "").ToArray());
        }

        public void Dispose()
        {
            GameEventHub.levelLoader = previousLoader;
            bench.Dispose();
            UnionTables.Instance.levelTable = UnionTables.Instance.settingsTable = null;
            Union.levelTable = null;
            Hub.ResetState();
        }
    }
}
