// The shared scenes' requests, under the names their scripts use:
//   SendSceneStateNotice   10404  0 when the roster's scene starts, 1 when it is left
//   SendStageRequest       10601  the stage to start, when a story before the battle ends
namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        public static void SendSceneStateNotice(int state) { Send164(state); }

        public static void SendStageRequest(int stageId) { Send10601(stageId); }
    }
}
