// The guides' queues of object names, worked off one name at a time: the first name's object is
// looked up at each check and leaves the queue once found; a name whose object has not come after
// the checks allowed is skipped with a warning, so a missing object cannot stop the queue.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Screens.Common
{
    public static class AwaitedNames
    {
        // The object of the queue's first name (named in name), which then leaves the queue; null
        // while the object is awaited and when the name is skipped. The caller keeps the count of
        // failed checks, back at 0 once the name leaves.
        public static GameObject TakeFound(Queue<string> names, ref int failedChecks, int maxChecks, string owner, out string name)
        {
            name = names.Peek();
            GameObject found = GameObject.Find(name);
            if (found == null && ++failedChecks < maxChecks)
                return null;
            if (found == null)
                Debug.LogWarningMessage(owner + ": '" + name + "' was not found in time and is skipped");
            names.Dequeue();
            failedChecks = 0;
            return found;
        }
    }
}
