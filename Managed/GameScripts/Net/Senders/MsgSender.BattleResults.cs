// The battle's reports to the server at its end or when it is left, under the names the battle
// uses, over the numbered senders of their requests:
//   SendStageResult          10602  stage, type, won, seconds, chain, stars, kills, actor value, extra, score
//   SendSecondStageResult    11705  the same without the score (battle type 4)
//   SendRoomResult           11311  won, room id, actor value
//   SendType3Result          11204  1 won, 0 lost or left
//   SendLeaveRoom            11305  room id
//   SendLeaveDuel            11113  no body
//   SendDuelLeaveReport      20105  land number, the hub's intD, actor id, value
//   SendReviveRequest        10603  stage id, after the wait mask went up for 3 s
//   SendTimeUpReport         11117  (or 20105 in a ranked duel: SendBattleTally)
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;

namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        public const float ReviveWaitSeconds = 3.0f;

        // False when the request could not go out (the link is down).
        public static bool SendStageResult(int stageId, int battleType, int won, int seconds, int chain, int stars,
            List<KillTally> kills, int actorValue, int extra, int score)
        {
            return Send10602(stageId, battleType, won, seconds, chain, stars, KillTally.ToMessage(kills), actorValue, extra, score);
        }

        public static void SendSecondStageResult(int stageId, int battleType, int won, int seconds, int chain, int stars,
            List<KillTally> kills, int actorValue, int extra)
        {
            Send11705(stageId, battleType, won, seconds, chain, stars, KillTally.ToMessage(kills), actorValue, extra);
        }

        // Room ids travel as 32-bit values.
        public static void SendRoomResult(int won, long roomId, int actorValue) { Send47(won, (int)roomId, actorValue); }

        public static void SendType3Result(int won) { Send11204(won); }

        public static void SendLeaveRoom(long roomId) { Send41((int)roomId); }

        public static void SendLeaveDuel(long playerId) { Send11113(playerId); }

        public static void SendDuelLeaveReport(long actorId, int value) { Send20105(NewLandNumber(), Hub.intD, actorId, value); }

        public static void SendReviveRequest(int stageId)
        {
            OverlayRequests.ShowWait(ReviveWaitSeconds, true);
            Send10603(stageId);
        }

        public static void SendTimeUpReport(Dictionary<long, ActorObjectPojo_kx> players, Dictionary<long, ActorObjectPojo_kx> monsters)
        {
            SendBattleTally(players, monsters);
        }
    }
}
