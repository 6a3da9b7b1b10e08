// The quest events under the quest manager's names: accepted and submitted are the hub's events
// 114 and 115, which the guide manager also listens to.
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public static void RaiseQuestAccepted(int id) { RaiseSignal114(id); }
        public static void RaiseQuestSubmitted(int id) { RaiseSignal115(id); }
    }
}
