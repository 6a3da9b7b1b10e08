// The role the player book shows: its name, its attribute record (AttributeBlock), its group, the
// avatar kind it is drawn with, its level, rank (0 or less: none), group value, class kind (0 to 3)
// and score.
using socket_struct;

namespace GameScripts.GameState
{
    public class RoleRecord
    {
        public string name = "";
        public SocketStruct088 attributes;
        public string groupName = "";
        public int avatarKind;
        public int level;
        public int rankId;
        public int groupValue;
        public int classKind;
        public int score;
    }
}
