// The hub's events on plain mono: subscriber order, duplicates, removal, a raise over the list it
// started with, failing subscribers, separate events of one payload shape, and the raise variants.
using System;
using System.Collections.Generic;
using GameScripts;
using GameScripts.GameState;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class HubEventTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        readonly List<string> calls = new List<string>();
        readonly List<string> logged = new List<string>();
        Action<string> previousSink;

        [SetUp]
        public void Start()
        {
            calls.Clear();
            logged.Clear();
            previousSink = HubEventFailure.sink;
            HubEventFailure.sink = logged.Add;
        }

        [TearDown]
        public void End()
        {
            HubEventFailure.sink = previousSink;
            foreach (var field in typeof(GameEventHub).GetFields(System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.NonPublic))
                if (typeof(Delegate).IsAssignableFrom(field.FieldType))
                    field.SetValue(Hub, null);
        }

        void First() { calls.Add("first"); }
        void Second() { calls.Add("second"); }

        [Test]
        public void AHandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne()
        {
            Hub.Signal001 += First;
            Hub.Signal001 += Second;
            Hub.Signal001 += First;
            GameEventHub.RaiseSignal001();
            CollectionAssert.AreEqual(new[] { "first", "second", "first" }, calls);

            calls.Clear();
            Hub.Signal001 -= First;
            GameEventHub.RaiseSignal001();
            CollectionAssert.AreEqual(new[] { "first", "second" }, calls, "the last occurrence is removed");
        }

        [Test]
        public void RemovingAHandlerNeverAddedOrTheLastOneLeavesTheRightList()
        {
            Hub.Signal003 += First;
            Hub.Signal003 -= Second;
            GameEventHub.RaiseSignal003();
            CollectionAssert.AreEqual(new[] { "first" }, calls);

            Hub.Signal003 -= First;
            calls.Clear();
            GameEventHub.RaiseSignal003();
            CollectionAssert.IsEmpty(calls);
            Assert.IsNull(GameEventHub.GetSignal193Subscribers(), "an event nobody subscribes to holds no list");
            Hub.Signal193 += First;
            Assert.IsNotNull(GameEventHub.GetSignal193Subscribers());
        }

        [Test]
        public void ChangesDuringARaiseApplyFromTheNextRaise()
        {
            Signal004Handler selfRemoving = null;
            selfRemoving = () => { calls.Add("self"); Hub.Signal004 -= selfRemoving; Hub.Signal004 += Second; };
            Hub.Signal004 += selfRemoving;
            Hub.Signal004 += First;
            GameEventHub.RaiseSignal004();
            CollectionAssert.AreEqual(new[] { "self", "first" }, calls, "the running raise walks the list it started with");

            calls.Clear();
            GameEventHub.RaiseSignal004();
            CollectionAssert.AreEqual(new[] { "first", "second" }, calls);
        }

        [Test]
        public void AFailingHandlerStopsTheRaiseReachesTheCallerAndIsLoggedOnce()
        {
            Hub.Signal005 += First;
            Hub.Signal005 += () => { throw new InvalidOperationException("broken"); };
            Hub.Signal005 += Second;
            // Raised from inside another event's handler: the failure passes through both raises.
            Hub.Signal006 += GameEventHub.RaiseSignal005;
            var failure = Assert.Throws<InvalidOperationException>(GameEventHub.RaiseSignal006);
            Assert.AreEqual("broken", failure.Message);
            CollectionAssert.AreEqual(new[] { "first" }, calls);
            Assert.AreEqual(1, logged.Count, string.Join("\n", logged.ToArray()));
            StringAssert.Contains("Signal005", logged[0]);

            calls.Clear();
            Assert.Throws<InvalidOperationException>(GameEventHub.RaiseSignal005);
            CollectionAssert.AreEqual(new[] { "first" }, calls, "the subscriber list is unchanged by a failure");
        }

        [Test]
        public void EventsOfOnePayloadShapeStaySeparate()
        {
            var seen = new List<string>();
            Hub.Signal082 += (a, b, c, d, e, f, g) => seen.Add("082:" + a);
            Hub.Signal083 += (a, b, c, d, e, f, g) => seen.Add("083:" + a);
            Hub.Signal084 += (a, b, c, d, e, f, g) => seen.Add("084:" + a);
            Hub.Signal085 += (a, b, c, d, e, f, g) => seen.Add("085:" + a);
            GameEventHub.RaiseSignal084(4, 0, 0, 0, 0, null, null);
            GameEventHub.RaiseSignal082(2, 0, 0, 0, 0, null, null);
            CollectionAssert.AreEqual(new[] { "084:4", "082:2" }, seen);
        }

        [Test]
        public void ThePayloadReachesTheHandlersUnchangedAndInOrder()
        {
            var rewards = new List<socket_struct.StructReward>();
            object got = null;
            Hub.Signal008 += (a, b, list) => got = a + "," + b + "," + ReferenceEquals(list, rewards);
            GameEventHub.RaiseSignal008(-3, 7, rewards);
            Assert.AreEqual("-3,7,True", got);
        }

        [Test]
        public void TheWideningRaiseSignExtends()
        {
            var seen = new List<long>();
            Hub.Signal124 += seen.Add;
            Hub.Signal110 += seen.Add;
            GameEventHub.RaiseSignal124(-1);
            GameEventHub.RaiseSignal110(int.MinValue);
            CollectionAssert.AreEqual(new[] { -1L, (long)int.MinValue }, seen);
        }

        [TestCase(0, 0)]
        [TestCase(1, 1)]
        [TestCase(2, 0)]
        public void Signal081IsRaisedOnlyForTheValueOne(int nestedValue, int raised)
        {
            Hub.Signal081 += First;
            GameEventHub.RaiseSignal081OnValueOne(nestedValue);
            Assert.AreEqual(raised, calls.Count);
        }

        [Test]
        public void TheInstanceRaisesCallTheSubscribersOfTheirOwnHub()
        {
            var other = new GameEventHub();
            var seen = new List<long>();
            other.Signal063 += seen.Add;
            Hub.Signal063 += v => seen.Add(-v);
            other.RaiseSignal063(9);
            CollectionAssert.AreEqual(new[] { 9L }, seen);
        }
    }
}
