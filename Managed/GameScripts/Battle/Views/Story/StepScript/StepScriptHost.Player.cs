// The step script player: each step row in turn, every step that waits holding on while the host's
// countdown runs; then the script is marked done, the start-up bundles are released (their objects
// stay) and the fader covers the screen before the host hands over to the next scene.
using System.Collections;
using GameScripts.Assets;
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class StepScriptHost
    {
        public IEnumerator StepScriptPlayer()
        {
            foreach (ExlRow_kx row in stepRows)
            {
                var step = new StepScriptStep(this, row);
                StepOutcome outcome = step.Begin();
                if (outcome == StepOutcome.End)
                    break;
                if (outcome == StepOutcome.Skip)
                    continue;
                while (countdown > 0f)
                    yield return 0;
                step.Finish();
            }
            GameEventHub.stepScriptDone = true;
            AssetBundleManager bundles = AssetBundleManager.Instance;
            if (bundles != null)
                bundles.UnloadAllBundles(false);
            if (fader != null)
                fader.StartFade(ScreenFader.CoverMode, OnScriptFinished);
        }
    }
}
