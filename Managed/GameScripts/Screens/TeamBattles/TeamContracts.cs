// The records of a team battle the hall screen and its panels read: a team (its members, the ids
// and numbers of its two member places, its entry lines, id, state 0-6, intro value, seconds left
// and membership), a member, an entry line, the entries sent for one team, and a notice.
using System.Collections.Generic;

namespace GameScripts.Screens.TeamBattles
{
    public class TeamInfoContract
    {
        public List<TeamMemberContract> members = new List<TeamMemberContract>();
        public List<long> memberIds = new List<long>();
        public List<TeamEntryContract> entries = new List<TeamEntryContract>();
        public List<int> memberValues = new List<int>();
        public List<TeamEntryContract> extraEntries = new List<TeamEntryContract>();
        public int id;
        public int state;
        public long introValue;
        public long seconds;
        public int membership;
    }

    public class TeamMemberContract
    {
        public const long NotSet = long.MaxValue;

        public long playerId;
        public long secondValue;
    }

    public class TeamEntryContract
    {
        public string firstName = "";
        public string secondName = "";
        public long firstPlayerId;
        public long secondPlayerId;
        public int itemId;
    }

    public class TeamEntriesContract
    {
        public List<TeamEntryContract> entries = new List<TeamEntryContract>();
        public int teamId;
    }

    public class TeamNoticeContract
    {
        public string text = "";
    }
}
