// The scene visit inside the engine: Start enters scene 5 and Stop scene 3, also without a visit.
using System.Collections.Generic;
using GameScripts;
using GameScripts.GameData;
using GameScripts.GameState;
using NUnit.Framework;

namespace GameDataEngineTests
{
    [TestFixture]
    public class SceneVisitStateTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        readonly List<string> loads = new List<string>();
        System.Action<string> savedLoader;

        [SetUp]
        public void CatchLoads()
        {
            loads.Clear();
            savedLoader = GameEventHub.levelLoader;
            GameEventHub.levelLoader = loads.Add;
        }

        [TearDown]
        public void RestoreLoader() { GameEventHub.levelLoader = savedLoader; }

        [Test]
        public void StartEntersTheVisitAndStopReturnsEvenWithoutOne()
        {
            var visit = new SceneVisitState();
            Assert.AreEqual(new object[] { null, 1, 0f, 0, 0, 0, 0, 0 }, new object[] { visit.StateObject, visit.StateB, visit.Ratio, visit.StateC,
                visit.Running, visit.StateD, visit.VisitKey, visit.VisitId });

            visit.Stop();
            Assert.AreEqual(SceneVisitState.ReturnScene, Hub.currentScene);
            Assert.AreEqual(0, visit.Running);

            visit.Start(41, 7);
            Assert.AreEqual(new[] { 1, 7, 41 }, new[] { visit.Running, visit.VisitKey, visit.VisitId });
            Assert.AreEqual(SceneVisitState.VisitScene, Hub.currentScene);
            Assert.AreEqual(SceneVisitState.VisitSceneName, Hub.targetSceneName);
            visit.Stop();
            Assert.AreEqual(SceneVisitState.ReturnScene, Hub.currentScene);
            Assert.AreEqual(SceneVisitState.VisitScene, Hub.previousScene);
            Assert.AreEqual(3, loads.Count);
        }
    }
}
