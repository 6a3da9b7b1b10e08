// The union window's view switch against the test server (no view until the union's information
// arrives, the own leaving back to the no-union view, another member's leaving changing nothing)
// and the union scene gate.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionViewSwitchTests
    {
        [Test]
        public void AMemberSeesNoViewUntilTheAnswerAndTheOwnLeavingSwapsTheViews()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.LoadThree();
                var window = union.Open<UnionViewSwitch>("window");
                Assert.AreEqual(1, server.WaitFor(11403, 1).Count, "the window asks for the union's information");
                Assert.IsNull(window.unionView);
                Assert.IsNull(window.noUnionView);
                Assert.AreEqual(0, window.ComponentsInChildren<UnionMainPanel>(true).Length);

                server.Trigger(UnionBench.PushUnion);
                Assert.IsTrue(server.Pump(() => window.unionView != null));
                ScriptedInput.Frame();
                Assert.IsNotNull(window.unionView.GetComponent<UnionMainPanel>());

                server.Trigger(UnionBench.PushOtherLeaving);
                Assert.IsTrue(server.Pump(() => UnionBench.Union.FindMember(43) == null));
                Assert.IsNotNull(window.unionView, "another member's leaving changes nothing here");
                Assert.IsNull(window.noUnionView);

                GameObject unionView = window.unionView;
                server.Trigger(UnionBench.PushOwnLeaving);
                Assert.IsTrue(server.Pump(() => window.noUnionView != null), "the own leaving puts the no-union view back");
                Assert.IsNull(window.unionView);
                ScriptedInput.Frame();
                Assert.IsTrue(unionView == null, "the union view is gone");
                Assert.IsNotNull(window.noUnionView.GetComponent<UnionBrowserPanel>());
                Assert.AreEqual(1, server.WaitFor(11402, 1).Count, "the no-union view's browser asks for the unions");
            }
        }

        [Test]
        public void AnotherUnionAnswerReplacesTheUnionViewInsteadOfStackingASecond()
        {
            using (var union = new UnionBench())
            {
                var window = union.Open<UnionViewSwitch>("window");
                Assert.IsNotNull(window.noUnionView, "outside a union the no-union view shows at once");
                UnionBench.LoadThree();
                UnionBench.LoadThree();
                ScriptedInput.Frame();
                Assert.AreEqual(1, window.ComponentsInChildren<UnionMainPanel>(true).Length);
                Assert.IsNull(window.noUnionView);
            }
        }

        [TestCase(true, -10)]
        [TestCase(false, -10)]
        [TestCase(false, 4)]
        public void TheSceneGateRemovesItsBlockerInAUnionOrEntersTheScene(bool inUnion, int mode)
        {
            using (var union = new UnionBench())
            {
                if (inUnion)
                    UnionBench.LoadThree();
                string loaded = null;
                GameEventHub.levelLoader = name => loaded = name;
                GameObject holder = union.bench.Child("gate");
                GameObject blocker = union.bench.Child("blocker");
                holder.SetActive(false);
                var gate = holder.AddComponentOfType<UnionSceneGate>();
                Assert.AreEqual(-10, gate.sceneMode, "the default mode");
                gate.sceneName = "UnionHall";
                gate.blocker = blocker;
                gate.sceneMode = mode;
                holder.SetActive(true);
                ScriptedInput.Frame();
                Assert.AreEqual(inUnion, blocker == null, "the blocker goes only in a union");
                Assert.AreEqual(inUnion ? null : GameEventHub.LoadingSceneName, loaded);
                if (!inUnion)
                {
                    Assert.AreEqual("UnionHall", UnionBench.Hub.targetSceneName);
                    Assert.AreEqual(mode, UnionBench.Hub.GetCurrentScene());
                }
            }
        }
    }
}
