// Splicing the polygons visited by a move or a shortcut into a corridor path.
#include "Runtime/NavMesh/NavCorridor.h"

#include <cstring>

namespace
{
// The furthest common polygon: the first path index (scanning as given) with a match, and the
// smallest visited index matching it. False when the lists share nothing.
bool FindCommon(const nmNavRef* path, int count, const nmNavRef* visited, int visitedCount, bool fromEnd,
                int& furthestPath, int& furthestVisited)
{
    furthestPath = furthestVisited = -1;
    for (int step = 0; step < count; ++step)
    {
        int i = fromEnd ? count - 1 - step : step;
        for (int j = visitedCount - 1; j >= 0; --j)
            if (path[i] == visited[j])
            {
                furthestPath = i;
                furthestVisited = j;
            }
        if (furthestPath >= 0)
            return true;
    }
    return false;
}

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}
}

// visited runs from the old first polygon to the new one, so it goes in reversed, from its end
// back to the common polygon. With path {1,2,3}, a step back through {1,4} gives {4,1,2,3}, and a
// step on through {1,2} gives {2,3}.
int MergeVisitedAtStart(nmNavRef* path, int count, int capacity, const nmNavRef* visited, int visitedCount)
{
    int furthestPath, furthestVisited;
    if (!FindCommon(path, count, visited, visitedCount, true, furthestPath, furthestVisited))
        return count;
    int req = Clamp(visitedCount - furthestVisited, 0, capacity);
    int orig = furthestPath + 1 < count ? furthestPath + 1 : count;
    int size = Clamp(count - orig, 0, capacity - req);
    // The tail moves before the head is written, as both may use the same slots. What exceeds the
    // capacity is cut at the target's end.
    if (size)
        std::memmove(path + req, path + orig, sizeof(nmNavRef) * size);
    for (int k = 0; k < req; ++k)
        path[k] = visited[visitedCount - 1 - k];
    return req + size;
}

// Here visited is appended in order behind the common polygon. Path {1,2,3} becomes {1,2,3,4} with
// {3,4}, and {1,2} with {3,2}, where the target moved back.
int MergeVisitedAtEnd(nmNavRef* path, int count, int capacity, const nmNavRef* visited, int visitedCount)
{
    int furthestPath, furthestVisited;
    if (!FindCommon(path, count, visited, visitedCount, false, furthestPath, furthestVisited))
        return count;
    int ppos = furthestPath + 1;
    int vpos = furthestVisited + 1;
    int n = Clamp(visitedCount - vpos, 0, capacity - ppos);
    if (n)
        std::memcpy(path + ppos, visited + vpos, sizeof(nmNavRef) * n);
    return ppos + n;
}

// visited leads forward from the first polygon and replaces what lies before the common one:
// {1,2,3,4} with {1,5,4} gives {1,5,4}. A match at visited index 0 has nothing to put in front, so
// the path stays.
int MergeShortcutAtStart(nmNavRef* path, int count, int capacity, const nmNavRef* visited, int visitedCount)
{
    int furthestPath, furthestVisited;
    if (!FindCommon(path, count, visited, visitedCount, true, furthestPath, furthestVisited) || furthestVisited <= 0)
        return count;
    int req = Clamp(furthestVisited, 0, capacity);
    int orig = furthestPath;
    int size = Clamp(count - orig, 0, capacity - req);
    if (size)
        std::memmove(path + req, path + orig, sizeof(nmNavRef) * size);
    for (int k = 0; k < req; ++k)
        path[k] = visited[k];
    return req + size;
}
