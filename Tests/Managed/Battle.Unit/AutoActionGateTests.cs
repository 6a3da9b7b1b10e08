using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class AutoActionGateTests
    {
        // (state, target ready, the action due)
        static readonly object[][] Cases =
        {
            new object[] { 0, false, AutoActionGate.Action.Combo },
            new object[] { 1, false, AutoActionGate.Action.None },
            new object[] { 1, true, AutoActionGate.Action.Combo },
            new object[] { 2, true, AutoActionGate.Action.None },
            new object[] { 3, false, AutoActionGate.Action.Sequence },
            new object[] { 4, true, AutoActionGate.Action.Combo },
            new object[] { 5, false, AutoActionGate.Action.Skill },
            new object[] { -1, true, AutoActionGate.Action.None },
            new object[] { 6, true, AutoActionGate.Action.None },
        };

        // The state chooses only in automatic battle without a pause; the gate keeps its state meanwhile.
        [TestCaseSource("Cases")]
        public void TheStateChoosesTheActionWhileTheAutomaticBattleRunsUnpaused(int state, bool targetReady, AutoActionGate.Action due)
        {
            var gate = new AutoActionGate { state = state, targetReady = targetReady };
            Assert.AreEqual(AutoActionGate.Action.None, gate.Due(false), "automatic battle off");
            gate.paused = true;
            Assert.AreEqual(AutoActionGate.Action.None, gate.Due(true), "paused");
            gate.paused = false;
            Assert.AreEqual(due, gate.Due(true));
        }
    }
}
