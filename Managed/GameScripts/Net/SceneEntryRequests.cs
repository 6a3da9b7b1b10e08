// The scene entries this client asked for. A request that the server may answer by moving the
// player into a battle (a stage, a challenge, ready or start in a team room, a room's battle, a
// walk's guard) or onto a union war's field marks the entry messages that answer it; an entry
// message is taken only while it is marked, and taking it clears the mark, so entry frames nobody
// asked for load no scene.
using System.Collections.Generic;

namespace GameScripts.Net
{
    public sealed class SceneEntryRequests
    {
        // A request's id, then the entry messages that may answer it.
        static readonly Dictionary<int, int[]> entriesOfRequest = new Dictionary<int, int[]>
        {
            { 10601, new[] { 10601 } },
            { 11203, new[] { 11110 } },
            // A team room's start enters every member that is ready, and its leader.
            { 11109, new[] { 11110 } },
            { 11111, new[] { 11110 } },
            { 11206, new[] { 11206 } },
            { 12601, new[] { 12601 } },
            { 11704, new[] { 11704 } },
            { 20100, new[] { 20100 } },
        };

        readonly HashSet<int> expected = new HashSet<int>();

        // Told of each request the link took.
        public void OnRequestSent(int requestId)
        {
            int[] entries;
            if (entriesOfRequest.TryGetValue(requestId, out entries))
                expected.UnionWith(entries);
        }

        // Whether the entry message was asked for; a true answer uses the request up.
        public bool Take(int entryId) { return expected.Remove(entryId); }

        public void Clear() { expected.Clear(); }
    }
}
