// The union model's events by what they announce, for the union screens: each name adds to and
// removes from the event of the message that raises it.
using System;

namespace GameScripts.Net
{
    public partial class UnionModel
    {
        // 11403: the union's information arrived (the player is in it).
        public event Action UnionInfoLoaded { add { On11403 += value; } remove { On11403 -= value; } }
        // 11401: the player created a union.
        public event Action UnionCreated { add { On11401 += value; } remove { On11401 -= value; } }
        // 10424: a member's position changed (the player's own included).
        public event Action PositionsChanged { add { On10424 += value; } remove { On10424 -= value; } }
        // 11404 and 11406: a member left (passes the member id).
        public event Action<long> MemberLeft { add { On11404 += value; } remove { On11404 -= value; } }
        // 11409: a member was expelled (passes the member id).
        public event Action<long> MemberRemoved { add { On11409 += value; } remove { On11409 -= value; } }
        // 11408: members joined the list.
        public event Action MembersUpdated { add { On11408 += value; } remove { On11408 -= value; } }
        // 11411: accepted applicants joined the list.
        public event Action MembersRefreshed { add { On11411 += value; } remove { On11411 -= value; } }
        // 11410: the notice changed (passes the new notice).
        public event Action<string> NoticeChanged { add { On11410 += value; } remove { On11410 -= value; } }
        // 10416: the union's experience changed.
        public event Action ExperienceChanged { add { On10416 += value; } remove { On10416 -= value; } }
        // 10417: the union's level changed.
        public event Action LevelChanged { add { On10417 += value; } remove { On10417 -= value; } }
        // 10418: the funds changed (passes the new funds).
        public event Action<long> FundsChanged { add { On10418 += value; } remove { On10418 -= value; } }
        // 10419: the player's contribution total changed (passes it).
        public event Action<long> TotalBChanged { add { On10419 += value; } remove { On10419 -= value; } }
        // 11412: the application list arrived.
        public event Action ApplicationsArrived { add { On11412 += value; } remove { On11412 -= value; } }
        // 11414: applications were answered and left the list.
        public event Action ApplicationsAnswered { add { On11414 += value; } remove { On11414 -= value; } }
        // 11402: the list of unions arrived.
        public event Action UnionListReceived { add { On11402 += value; } remove { On11402 -= value; } }
        // 11405: the player's application to a union changed (passes the union id and the state).
        public event Action<long, int> ApplyStateChanged { add { On11405 += value; } remove { On11405 -= value; } }

        // The player is in a union while its id is above 0.
        public bool InUnion { get { return unionId > 0; } }
    }
}
