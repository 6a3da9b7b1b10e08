// A story talk over the battle: the registry knows while one runs, and a registry that must stay
// still after it (keepPausedAfterTalk) keeps its controller paused when the talk ends. The
// controller is the one on the registry's own object.
namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public bool talkRunning;
        public bool keepPausedAfterTalk;

        public BattleController FindController() { return GetComponent<BattleController>(); }

        public void OnTalkStarted() { talkRunning = true; }

        public void OnTalkEnded() { talkRunning = false; }
    }
}
