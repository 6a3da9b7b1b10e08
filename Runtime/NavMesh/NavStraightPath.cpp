// String pulling: the corners of a polygon path through its portals (a funnel over x and z).
#include "Runtime/NavMesh/NavMeshQuery.h"

#include "Runtime/NavMesh/NavGeometry.h"

namespace
{
// Output side of the funnel: it appends corners to the caller's arrays and silently drops those
// beyond capacity. flags and refs may be null, points may not.
struct CornerWriter
{
    float* points;
    uint8_t* flags;
    nmNavRef* refs;
    int capacity;
    int count = 0;

    bool Full() const { return count >= capacity; }
    // The bit says that the arrays are full, not that a corner was lost: a path whose last corner
    // just fits reports it too.
    nmResult FullBit() const { return Full() ? nmResult(kNavBufferTooSmall) : nmResult(0); }
    void Append(const float* p, uint8_t flag, nmNavRef ref)
    {
        if (Full())
            return;
        Set(count++, p, flag, ref);
    }
    // Does not check i against capacity; Append does so first, and the funnel otherwise rewrites
    // only the last corner.
    void Set(int i, const float* p, uint8_t flag, nmNavRef ref)
    {
        NavCopy(&points[i * 3], p);
        if (flags)
            flags[i] = flag;
        if (refs)
            refs[i] = ref;
    }
    // Needs at least one corner. FindStraightPath appends the start before anything calls this.
    const float* Last() const { return &points[(count - 1) * 3]; }
};

// A funnel side with reference 0 was taken from the final step of the walk, where both portal ends
// are the end point, so a corner made from it ends the path.
uint8_t CornerFlag(nmNavRef ref, uint8_t type)
{
    if (!ref)
        return kNavStraightPathEnd;
    return type == kNavPolyBridge ? kNavStraightPathBridge : 0;
}
}

// Walks the portals while narrowing a wedge (apex, left, right). When one side crosses the other,
// the side that was crossed becomes a corner and the new apex, and the walk resumes behind it. The
// result holds the clamped start, the corners and the clamped end, unless the path breaks or the
// arrays fill up first.
nmResult nmMeshQuery::FindStraightPath(const float* startPos, const float* endPos, const nmNavRef* path, int pathSize,
                                       float* straightPath, uint8_t* straightPathFlags, nmNavRef* straightPathRefs,
                                       int* straightPathCount, int capacity) const
{
    *straightPathCount = 0;
    if (pathSize < 1 || capacity < 1 || !path[0])
        return kNavFailure | kNavInvalidParam;
    float start[3], end[3];
    if (NavFailed(ClosestPointOnPoly(path[0], startPos, start)))
        return kNavFailure | kNavInvalidParam;
    CornerWriter out{straightPath, straightPathFlags, straightPathRefs, capacity};
    out.Append(start, kNavStraightPathStart, path[0]);
    // On failure here the start is already in the caller's arrays, but the count is still 0.
    if (NavFailed(ClosestPointOnPoly(path[pathSize - 1], endPos, end)))
        return kNavFailure | kNavInvalidParam;

    // A path of one polygon has no portals; start and end are then joined directly.
    if (pathSize >= 2)
    {
        float apex[3], left[3], right[3];
        NavCopy(apex, start);
        NavCopy(left, start);
        NavCopy(right, start);
        int apexIndex = 0, leftIndex = 0, rightIndex = 0;
        uint8_t leftType = kNavPolyGround, rightType = kNavPolyGround;
        nmNavRef leftRef = path[0], rightRef = path[0];

        // Every restart of the funnel moves the apex on, so a sound path needs fewer steps than
        // this; coordinates that are not finite could otherwise restart it forever.
        const int64_t maxSteps = int64_t(pathSize + 2) * (pathSize + 2);
        int64_t steps = 0;
        for (int i = 0; i < pathSize; ++i)
        {
            if (++steps > maxSteps)
                return kNavFailure | kNavInvalidParam;
            float portalLeft[3], portalRight[3];
            uint8_t toType = kNavPolyGround;
            nmNavRef toRef = 0;
            if (i + 1 < pathSize)
            {
                uint8_t fromType;
                toRef = path[i + 1];
                if (NavFailed(PortalPoints(path[i], path[i + 1], portalLeft, portalRight, fromType, toType)))
                {
                    // The path breaks here: end at the nearest boundary point of this polygon.
                    float boundary[3];
                    if (NavFailed(ClosestPointOnPolyBoundary(path[i], endPos, boundary)))
                        return kNavFailure | kNavInvalidParam;
                    nmResult status = kNavSuccess;
                    // Tested before the append, so here the bit means that the boundary point was
                    // dropped. The point carries no end flag, only the polygon where the path
                    // broke.
                    if (out.Full())
                        status |= kNavBufferTooSmall;
                    out.Append(boundary, 0, path[i]);
                    *straightPathCount = out.count;
                    return status;
                }
                float t;
                // A start lying on the first portal (within 0.001) gives the turn tests no usable
                // side, so that portal is skipped.
                if (i == 0 && DistancePtSegSqr2D(apex, portalLeft, portalRight, t) < 0.001f * 0.001f)
                    continue;
            }
            else
            {
                // The last step closes the funnel on the end point, with toRef still 0 as
                // CornerFlag expects.
                NavCopy(portalLeft, end);
                NavCopy(portalRight, end);
            }

            // The right side may only move inwards. A portal end that would widen the wedge leaves
            // the side as it is.
            if (TriArea2D(apex, right, portalRight) <= 0.0f)
            {
                // A side still on the apex has no direction yet and takes the new end as it comes.
                // Otherwise the new right end must not have crossed the left side.
                if (NavPointsEqual(apex, right) || TriArea2D(apex, left, portalRight) > 0.0f)
                {
                    NavCopy(right, portalRight);
                    rightRef = toRef;
                    rightType = toType;
                    rightIndex = i;
                }
                else
                {
                    NavCopy(apex, left);
                    apexIndex = leftIndex;
                    uint8_t flag = CornerFlag(leftRef, leftType);
                    // The apex can coincide with the last corner, for example when a portal end
                    // touches the start. That corner then gets the new flag and reference instead
                    // of a duplicate point.
                    if (!NavPointsEqual(out.Last(), apex))
                    {
                        out.Append(apex, flag, leftRef);
                        if (flag == kNavStraightPathEnd || out.Full())
                        {
                            *straightPathCount = out.count;
                            return kNavSuccess | out.FullBit();
                        }
                    }
                    else
                        out.Set(out.count - 1, out.Last(), flag, leftRef);
                    // With both sides on the apex the turn areas are 0, so the next portal
                    // replaces both, references and types included.
                    NavCopy(left, apex);
                    NavCopy(right, apex);
                    leftIndex = rightIndex = apexIndex;
                    // The loop's increment continues with the portal after the one that gave the
                    // apex; later portals are walked again from the new apex.
                    i = apexIndex;
                    continue;
                }
            }

            // The mirror image for the left side, with the signs reversed.
            if (TriArea2D(apex, left, portalLeft) >= 0.0f)
            {
                if (NavPointsEqual(apex, left) || TriArea2D(apex, right, portalLeft) < 0.0f)
                {
                    NavCopy(left, portalLeft);
                    leftRef = toRef;
                    leftType = toType;
                    leftIndex = i;
                }
                else
                {
                    NavCopy(apex, right);
                    apexIndex = rightIndex;
                    uint8_t flag = CornerFlag(rightRef, rightType);
                    if (!NavPointsEqual(out.Last(), apex))
                    {
                        out.Append(apex, flag, rightRef);
                        if (flag == kNavStraightPathEnd || out.Full())
                        {
                            *straightPathCount = out.count;
                            return kNavSuccess | out.FullBit();
                        }
                    }
                    else
                        out.Set(out.count - 1, out.Last(), flag, rightRef);
                    NavCopy(left, apex);
                    NavCopy(right, apex);
                    leftIndex = rightIndex = apexIndex;
                    i = apexIndex;
                    continue;
                }
            }
        }
    }

    // A last corner equal to the end gives way to it, so the end flag and reference 0 stand once.
    // With start equal to end in one polygon, the result is a single corner flagged as the end.
    if (out.count > 0 && NavPointsEqual(out.Last(), end))
        out.count--;
    out.Append(end, kNavStraightPathEnd, 0);
    *straightPathCount = out.count;
    return kNavSuccess | out.FullBit();
}
