// Ordered callbacks run by the frame's passes, owners skipped or dropped, registrations during a
// pass, and destruction after real time with the manager removing itself afterwards.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    public class CallbackOwner : MonoBehaviour {}

    [TestFixture]
    public class UpdateManagerTests
    {
        KitScene scene;
        readonly List<int> ran = new List<int>();

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            KitClock.Start();
            ran.Clear();
        }

        [TearDown]
        public void DropScene()
        {
            KitClock.Stop();
            scene.Dispose();
            // Cases of one method run in one process: the next starts without a manager.
            foreach (Object manager in Resources.FindObjectsOfTypeAll(typeof(UpdateManager)))
                Object.DestroyImmediate(((UpdateManager)manager).GameObjectGetter(), false);
        }

        UpdateManager.OnUpdate Recorder(int mark) { return delta => ran.Add(mark); }

        // The manager's object is not saved with the scene, so scene searches do not see it.
        static int Managers() { return Resources.FindObjectsOfTypeAll(typeof(UpdateManager)).Length; }

        [TestCase(new[] { 0, 5, -3 }, new[] { -3, 0, 5 })]
        [TestCase(new[] { 5, -3, 0 }, new[] { 0, -3, 5 })]
        public void EntriesRunInTheOrderTheirRegistrationsLeft(int[] orders, int[] expected)
        {
            foreach (int order in orders)
                UpdateManager.AddUpdate(null, order, Recorder(order));
            KitClock.Frame(0.02);
            CollectionAssert.AreEqual(expected, ran);
        }

        public void Tick(float delta) { ran.Add(1); }

        [Test]
        public void TheSameCallbackIsAddedOnceAndLateUpdatesRunToo()
        {
            UpdateManager.AddUpdate(null, 0, Tick);
            UpdateManager.AddUpdate(null, 3, Tick);
            UpdateManager.AddLateUpdate(null, 0, Recorder(2));
            KitClock.Frame(0.02);
            CollectionAssert.AreEqual(new[] { 1, 2 }, ran);
        }

        [Test]
        public void DisabledOwnersAreSkippedAndDestroyedOnesDropped()
        {
            var owner = scene.Make("owner", null).AddComponentOfType<CallbackOwner>();
            UpdateManager.AddUpdate(owner, 0, Recorder(1));
            KitClock.Frame(0.02);
            owner.enabled = false;
            KitClock.Frame(0.02);
            owner.enabled = true;
            owner.GameObjectGetter().SetActive(false);
            KitClock.Frame(0.02);
            CollectionAssert.AreEqual(new[] { 1 }, ran);
            Assert.AreEqual(1, Managers());

            Object.DestroyImmediate(owner.GameObjectGetter(), false);
            KitClock.Frames(2, 0.02);
            CollectionAssert.AreEqual(new[] { 1 }, ran);
            Assert.AreEqual(0, Managers(), "its last entry gone, the manager removed itself");
        }

        [Test]
        public void ARegistrationDuringAPassWaitsForTheNextPass()
        {
            UpdateManager.AddUpdate(null, 5, Recorder(5));
            UpdateManager.AddUpdate(null, 2, Recorder(2));
            bool added = false;
            UpdateManager.AddUpdate(null, 1, delta =>
            {
                ran.Add(1);
                if (!added)
                    UpdateManager.AddUpdate(null, 3, Recorder(3));
                added = true;
            });
            KitClock.Frame(0.02);
            CollectionAssert.AreEqual(new[] { 1, 2, 5 }, ran, "nothing skipped, nothing run twice");
            ran.Clear();
            KitClock.Frame(0.02);
            CollectionAssert.AreEqual(new[] { 1, 2, 3, 5 }, ran);
        }

        [Test]
        public void DelayedDestructionRunsOnRealTimeThenTheManagerGoes()
        {
            GameObject doomed = scene.Make("doomed", null);
            Time.timeScale = 0.0f;
            UpdateManager.AddDestroy(doomed, 0.5f);
            KitClock.Frames(2, 0.2);
            Assert.IsTrue(doomed != null, "0.4 s of real time");
            Assert.AreEqual(1, Managers());
            KitClock.Frame(0.2);
            Assert.IsTrue(doomed == null, "0.6 s of real time, the game paused");
            KitClock.Frame(0.02);
            Assert.AreEqual(0, Managers());

            // The next registration makes a new manager.
            UpdateManager.AddCoroutine(null, 0, Recorder(7));
            KitClock.Frames(2, 0.02);   // the coroutine starts, then steps
            Assert.AreEqual(1, Managers());
            CollectionAssert.Contains(ran, 7);
        }

        [Test]
        public void DestroyWithoutDelayIsTheEnginesDeferredDestruction()
        {
            GameObject doomed = scene.Make("doomed", null);
            UpdateManager.AddDestroy(null, 1.0f);
            UpdateManager.AddDestroy(doomed, 0.0f);
            Assert.IsTrue(doomed != null, "deferred to the end of the frame");
            KitClock.Frame(0.02);
            Assert.IsTrue(doomed == null);
        }
    }
}
