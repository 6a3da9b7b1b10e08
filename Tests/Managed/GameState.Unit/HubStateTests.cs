// The hub's construction, static values, accessors and state reset on plain mono.
using System;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using GameScripts;
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class HubStateTests
    {
        public static readonly object[] InitialValues =
        {
            new object[] { "intC", 1 }, new object[] { "intD", -1 }, new object[] { "intB", 0 }, new object[] { "currentScene", 0 },
            new object[] { "serverListTextA", "" }, new object[] { "serverListTextB", "" }, new object[] { "lastNoticeText", "" },
            new object[] { "targetSceneName", null }, new object[] { "selfInfo", null }, new object[] { "longQuad", null },
            new object[] { "clientItemMap", null }, new object[] { "sceneTicker", null }, new object[] { "initialised", false },
            new object[] { "keepSelfInfo", false }, new object[] { "floatA", 0f }, new object[] { "serverListId64", 0L },
            new object[] { "staticIntA", -1 }, new object[] { "staticIntD", 1 }, new object[] { "staticIntG", 20 },
            new object[] { "staticIntI", -1 }, new object[] { "staticIntK", 1 }, new object[] { "staticIntL", 1 },
            new object[] { "staticIntM", -1 }, new object[] { "staticIntQ", -1 }, new object[] { "staticIntE", 0 },
            new object[] { "staticScale", 1.0f }, new object[] { "staticFlagH", true }, new object[] { "staticFlagJ", false },
            new object[] { "connectionLostShown", false }, new object[] { "audioClipCache", null },
        };

        [TestCaseSource("InitialValues")]
        public void ANewHubHoldsItsInitialValues(string member, object expected)
        {
            var hub = new GameEventHub();
            var field = typeof(GameEventHub).GetField(member);
            Assert.IsNotNull(field, member);
            Assert.AreEqual(expected, field.GetValue(field.IsStatic ? null : hub), member);
        }

        [Test]
        public void TheConstructorMakesItsModelsAndLeavesTheResetOnesAbsent()
        {
            var hub = new GameEventHub();
            Assert.IsNotNull(hub.netClient);
            Assert.IsNotNull(hub.serverClock);
            Assert.AreEqual(MessageModelB.FixedText, hub.messageModelB.text);
            Assert.AreEqual("", hub.modelO.text);
            Assert.AreEqual("", hub.modelT.text);
            Assert.IsNotNull(hub.contractHolder.list);
            Assert.IsNull(hub.modelU.entries, "made without its constructor");
            Assert.IsNull(hub.listBuilder.ids, "made without its constructor");
            Assert.IsNull(hub.modelA);
            Assert.IsNull(hub.currentCopy);
            Assert.IsNull(hub.serverGroups);
        }

        [Test]
        public void TheSingletonGettersReadTheOneHub()
        {
            Assert.AreSame(Singleton<GameEventHub>.instance.netClient, GameEventHub.GetNetClient());
            Assert.AreSame(Singleton<GameEventHub>.instance.modelV, GameEventHub.GetModelV());
            float before = GameEventHub.GetStaticScale();
            GameEventHub.SetStaticScale(0.3f);
            Assert.AreEqual(0.3f, GameEventHub.GetStaticScale());
            GameEventHub.SetStaticScale(before);
            var hub = new GameEventHub();
            hub.SetIntK(5);
            Assert.AreEqual(5, hub.GetIntK());
            hub.SetRefC(null);
            Assert.IsNull(hub.GetRefC());
        }

        [TestCase(true)]
        [TestCase(false)]
        public void ResetKeepsTheSelfRecordOnlyWhenAsked(bool keep)
        {
            var hub = new GameEventHub();
            var record = new object();
            hub.selfInfo = record;
            hub.keepSelfInfo = keep;
            hub.ResetState();
            Assert.AreSame(keep ? record : null, hub.selfInfo);
        }

        [Test]
        public void ResetEmptiesTheStateAndKeepsTheSubscribers()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            hub.ResetState();
            ModelA oldModelA = hub.modelA;
            long[] oldQuad = hub.longQuad.values;
            hub.chatLog.Add(new ChatEntry());
            hub.lastNoticeText = "notice";
            hub.longQuad.values[2] = 7;
            hub.intListA.Add(1);
            hub.intListB.Add(2);
            hub.modelT.text = "t";
            hub.modelT.flag = true;
            hub.modelN.text = "n";
            hub.messageModelA.texts.Add("x");
            hub.messageModelA.value = 3;
            hub.questManager.GetInProgressSet().Add(4);
            hub.modelU.Load(9, new List<ProgressEntry> { new ProgressEntry() }, new List<ProgressMilestone>());
            hub.floatA = 2f;
            hub.countdownValue = 5;
            hub.pendingRewardCopyId = 6;
            hub.intB = 3;
            hub.intM = 1;
            hub.intO = 1;
            hub.currentScene = 4;
            GameEventHub.staticFlagJ = true;
            GameEventHub.staticLongC = 8;

            int kept = 0;
            Signal124Handler counter = v => ++kept;
            hub.Signal124 += counter;
            hub.limitRecord.Attach(hub);
            hub.guidePopUpManager.Initialise();
            hub.guidePopUpManager.candidates.Add(new GuideCandidate());

            hub.ResetState();

            Assert.AreNotSame(oldModelA, hub.modelA, "per-player models are made anew");
            Assert.AreEqual(1, hub.currentCopy.first);
            Assert.AreEqual(-1, hub.modelC.mode);
            Assert.IsTrue(hub.modelF.flag);
            CollectionAssert.IsEmpty(hub.chatLog);
            Assert.AreEqual("", hub.lastNoticeText);
            Assert.AreNotSame(oldQuad, hub.longQuad.values);
            CollectionAssert.AreEqual(new long[4], hub.longQuad.values);
            CollectionAssert.IsEmpty(hub.intListA);
            CollectionAssert.IsEmpty(hub.intListB);
            Assert.AreEqual("", hub.modelT.text);
            Assert.IsFalse(hub.modelT.flag);
            Assert.AreEqual("", hub.modelN.text);
            CollectionAssert.IsEmpty(hub.messageModelA.texts);
            Assert.AreEqual(0, hub.messageModelA.value);
            CollectionAssert.IsEmpty(hub.questManager.GetInProgressSet());
            Assert.AreEqual(0, hub.modelU.points);
            CollectionAssert.IsEmpty(hub.modelU.entries);
            Assert.AreEqual(0f, hub.floatA);
            Assert.AreEqual(0L, hub.countdownValue);
            Assert.AreEqual(0, hub.pendingRewardCopyId + hub.intB + hub.intM + hub.intO);
            Assert.AreEqual(4, hub.currentScene, "the scene numbers are left alone");
            Assert.IsFalse(GameEventHub.staticFlagJ);
            Assert.AreEqual(0L, GameEventHub.staticLongC);
            Assert.IsTrue(GameEventHub.staticFlagH);

            // The limit record and the guide manager detached themselves; the other subscriber stays.
            GameEventHub.RaiseSignal124(1);
            hub.Signal124 -= counter;
            Assert.AreEqual(1, kept);
            CollectionAssert.IsEmpty(hub.limitRecord.keys);
            var accepted = (System.Delegate)typeof(GameEventHub).GetField("Signal114", BindingFlags.Instance | BindingFlags.NonPublic).GetValue(hub);
            Assert.IsTrue(accepted == null || accepted.GetInvocationList().All(d => d.Target != hub.guidePopUpManager));
            Assert.AreEqual(1, hub.guidePopUpManager.candidates.Count, "the guide candidates stay");
            hub.currentScene = 0;
        }

        sealed class FixedClock : GameScripts.Net.IDeviceClock
        {
            public long UtcTicks { get { return 0; } }
            public long LocalTicks { get { return 0; } }
            public float DeltaTime { get { return 0f; } }
        }

        [TestCase(19999L, 1L)]
        [TestCase(-19999L, -1L)]
        [TestCase(20000L, 2L)]
        public void TheServerTimeInMillisecondsTruncatesTowardZero(long ticks, long ms)
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            GameScripts.Net.ServerClock before = hub.serverClock;
            hub.serverClock = new GameScripts.Net.ServerClock(new FixedClock(), t => { });
            hub.serverClock.GetClock().serverTicksAtSync = GameScripts.Net.ClockSync.Epoch.Ticks + ticks;
            try
            {
                Assert.AreEqual(ms, GameEventHub.GetServerTimeMs());
            }
            finally
            {
                hub.serverClock = before;
            }
        }
    }
}
