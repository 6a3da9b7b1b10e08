// The automatic actions of the battle: a loop started and stopped by its name that, every 0.05 s
// while the automatic battle is on and not paused, performs one automatic action for the current
// action state (0, 3, 4 and 5 at once, 1 only once the current target is ready, any other never).
using System.Collections;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public const string AutoActionLoopName = "AutoActionLoop";
        public const float AutoActionSeconds = 0.05f;

        public bool autoActionsPaused;
        public int autoActionState;
        // Whether the current target of the automatic actions is ready to be acted on (state 1).
        public bool autoTargetReady;

        public void StartAutoActions() { StartCoroutine(AutoActionLoopName, null); }

        public void StopAutoActions() { StopCoroutine(AutoActionLoopName); }

        public IEnumerator AutoActionLoop()
        {
            while (true)
            {
                yield return new WaitForSeconds(AutoActionSeconds);
                if (autoBattle && !autoActionsPaused)
                    AutoAct(autoActionState);
            }
        }

        void AutoAct(int state)
        {
            switch (state)
            {
            case 3:
                AutoAction3();
                break;
            case 5:
                AutoAction5();
                break;
            case 0:
            case 4:
                AutoActionDefault();
                break;
            case 1:
                if (autoTargetReady)
                    AutoActionDefault();
                break;
            }
        }

        // One automatic action of each kind; the battle's automatic control fills them in.
        public virtual void AutoAction3() {}
        public virtual void AutoAction5() {}
        public virtual void AutoActionDefault() {}
    }
}
