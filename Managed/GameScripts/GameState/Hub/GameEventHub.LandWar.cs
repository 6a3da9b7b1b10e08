// The land war state the union screens read: the unions at war over lands, and the land-war record
// of message 20004 (land id, state) kept in refI; and the walks relayed on the union war field.
using System;
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        LandWarData landWarDataMade;
        public LandWarData landWarData { get { return Made(ref landWarDataMade); } set { landWarDataMade = value; } }

        // A walk on the union war field relayed by the server (10410): the field walks the actor.
        public event Action<SocketStruct245> FieldMoveRelayed;

        public void RaiseFieldMoveRelayed(SocketStruct245 move)
        {
            if (FieldMoveRelayed != null)
                FieldMoveRelayed(move);
        }

        public S2CUnionWarReward LandWarRecord { get { return refI as S2CUnionWarReward; } }
    }
}
