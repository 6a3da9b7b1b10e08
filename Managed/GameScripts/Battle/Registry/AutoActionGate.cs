// Which automatic action is due on a wait of the automatic action loop: none while the automatic
// battle is off or the actions are paused; else by the action state, 3 runs the action sequence,
// 5 casts a ready skill, 0 and 4 take the combo's next step, 1 takes it only once the current
// target is ready, and any other state does nothing.
namespace GameScripts.Battle
{
    public class AutoActionGate
    {
        public enum Action { None, Sequence, Skill, Combo }

        public bool paused;
        public int state;
        // Whether the current target of the automatic actions is ready to be acted on (state 1).
        public bool targetReady;

        public Action Due(bool autoBattle)
        {
            if (!autoBattle || paused)
                return Action.None;
            switch (state)
            {
                case 3:
                    return Action.Sequence;
                case 5:
                    return Action.Skill;
                case 0:
                case 4:
                    return Action.Combo;
                case 1:
                    return targetReady ? Action.Combo : Action.None;
                default:
                    return Action.None;
            }
        }
    }
}
