// The land war state the union screens read: the unions at war over lands, and the land-war record
// of message 20004 (land id, state) kept in refI.
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public LandWarData landWarData = new LandWarData();

        public S2CUnionWarReward LandWarRecord { get { return refI as S2CUnionWarReward; } }
    }
}
