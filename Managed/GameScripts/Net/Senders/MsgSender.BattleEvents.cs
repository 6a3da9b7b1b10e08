// What the battle-event senders share: the conversions their table rows use, the status-effect
// event, and the battle's tally at its end.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Battle;
using GameScripts.Messages;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        const string OneSidedTallyText = "Not sent: the battle result needs an actor on each side";

        static UnSafeVector_kx Vec(Vector3 v) { return new UnSafeVector_kx(v.x, v.y, v.z); }

        // A 2-D grid point: the vector's x and y, z always 0.
        static UnSafeVector_kx FlatVec(Vector3 v) { return new UnSafeVector_kx(v.x, v.y, 0f); }
        static UnSafeVector_kx Point2(float x, float y) { return new UnSafeVector_kx(x, y, 0f); }

        // The attack's code travels as its decimal text.
        static string DecimalText(int code) { return code.ToString(CultureInfo.InvariantCulture); }

        // A 64-bit id given as its two 32-bit halves.
        static long Int64Of(int low, int high) { return (uint)low | ((long)high << 32); }

        // The actor's status effects: the first three present entries; nothing for no actor or no list.
        public static void SendBuffers(long a1, UnSafeBuffer_kx?[] a2)
        {
            if (a2 == null || a1 <= 0)
                return;
            UnSafeBuffers_kx value = UnSafeBuffers_kx.Build(a1, a2);
            Client.SendRaw(ClientMsgIds.Req11101, UnSafeBuffers_kx.EventId, RawStructCodec.StructToBytes(value));
        }

        // The gauge each side's actors lost, as request 11117; in a ranked battle (the hub's flagD)
        // request 20105 with the winning side's last actor and the other's last gauge instead.
        public static void SendBattleTally(Dictionary<long, ActorObjectPojo_kx> a1, Dictionary<long, ActorObjectPojo_kx> a2)
        {
            var losses = new SocketStruct022();
            int total1 = -1, total2 = -1;
            ActorObjectPojo_kx last1 = Tally(a1, losses.Field1, ref total1);
            ActorObjectPojo_kx last2 = Tally(a2, losses.Field1, ref total2);
            if (!Hub.flagD)
            {
                Client.Send(ClientMsgIds.Req11117, losses);
                return;
            }
            if (last1 == null || last2 == null)
            {
                Debug.LogWarningMessage(OneSidedTallyText);
                return;
            }
            bool firstWins = total1 >= total2;
            var result = new SocketStruct071
            {
                Field1 = NewLandNumber(), Field2 = Hub.intD,
                Field3 = firstWins ? last1.id : last2.id,
                Field4 = (firstWins ? last2 : last1).gauge.GetCurrent() / 10
            };
            Client.Send(ClientMsgIds.Req20105, result);
        }

        // Appends one record per actor of the side, adds its loss to the total; the side's last actor.
        static ActorObjectPojo_kx Tally(Dictionary<long, ActorObjectPojo_kx> side, List<SocketStruct104> records, ref int total)
        {
            ActorObjectPojo_kx last = null;
            if (side == null)
                return null;
            foreach (ActorObjectPojo_kx actor in side.Values)
            {
                if (actor == null)
                    continue;
                int lost = (int)actor.gauge.GetMissing();
                records.Add(new SocketStruct104 { Field1 = actor.id, Field2 = lost });
                total += lost;
                last = actor;
            }
            return last;
        }
    }
}
