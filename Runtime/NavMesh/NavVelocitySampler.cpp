/*
 * Picks a velocity for one agent by scoring candidate velocities against nearby discs and walls
 * and keeping the cheapest. After Init, each query runs Reset, AddDisc and AddWall, then
 * SampleGrid or SampleAdaptive. Both samplers go through BeginSampling, which settles the trivial
 * cases, derives the per-query data and stores the parameters that ScoreCandidate reads. An
 * optional debug log records the scored candidates and the main parts of their penalties.
 */
#include "Runtime/NavMesh/NavVelocitySampler.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Runtime/NavMesh/NavAlloc.h"
#include "Runtime/NavMesh/NavGeometry.h"
#include "Runtime/Utilities/Log.h"

namespace
{
// The centre plus at most 32 divisions on 4 rings. It sizes the stack array in SampleAdaptive and
// must grow with the limits used there.
const int kMaxPatternPoints = 1 + 32 * 4;
const float kTwoPi = 6.2831855f;

// No constructor runs, so T must be valid as all zero bytes. Returns null when the allocation
// fails.
template <typename T>
T* AllocZeroed(int n)
{
    void* block = NavAlloc(sizeof(T) * size_t(n), 0, 0);
    if (block)
        std::memset(block, 0, sizeof(T) * size_t(n));
    return static_cast<T*>(block);
}

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
float Length2D(const float* v) { return NavSqrt(v[0] * v[0] + v[2] * v[2]); }
float Dist2DXZ(const float* a, const float* b) { return NavSqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[2] - b[2]) * (a[2] - b[2])); }
int Limit(int v, int hi) { return v < 1 ? 1 : (v > hi ? hi : v); }
}

nmSamplerParams::nmSamplerParams()
    : velocityBias(0.7f)
    , desiredVelocityWeight(0.2f)
    , currentVelocityWeight(0.1f)
    , sideWeight(0.8f)
    , impactTimeWeight(1.0f)
    , effortWeight(0.0f)
    , horizonTime(2.0f)
    , gridSize(0)
    , adaptiveDivisions(7)
    , adaptiveRings(3)
    , adaptiveDepth(3)
{
}

// The horizon is a divisor in BeginSampling, and a grid side of 1 would make SampleGrid divide by
// side - 1 = 0. A side of 0 is accepted, since SampleAdaptive does not use it; SampleGrid then
// scores nothing and gives a zero velocity.
bool nmSamplerParams::IsValid() const
{
    return std::isfinite(horizonTime) && horizonTime > 0 && gridSize != 1;
}

// ---- Debug log ----

nmSamplerDebugData* nmSamplerDebugData::Create(int capacity)
{
    nmSamplerDebugData* data = AllocZeroed<nmSamplerDebugData>(1);
    if (!data)
        return nullptr;
    data->capacity = capacity > 0 ? capacity : 0;
    // The extra element keeps a log of capacity 0 from asking for an empty block, whose null
    // result could not be told from a failure.
    data->velocities = AllocZeroed<float>(data->capacity * 3 + 1);
    float** arrays[] = {&data->cellSizes, &data->penalties, &data->desiredPenalties, &data->currentPenalties,
                        &data->sidePenalties, &data->impactPenalties};
    bool ok = data->velocities != nullptr;
    // Failures are gathered rather than acted on at once; the struct was zeroed, so Free finds
    // either a block or null in each pointer.
    for (float** array : arrays)
        ok = (*array = AllocZeroed<float>(data->capacity + 1)) != nullptr && ok;
    if (!ok)
    {
        Free(data);
        return nullptr;
    }
    return data;
}

void nmSamplerDebugData::Free(nmSamplerDebugData* data)
{
    if (!data)
        return;
    float* arrays[] = {data->velocities, data->cellSizes, data->penalties, data->desiredPenalties,
                       data->currentPenalties, data->sidePenalties, data->impactPenalties};
    for (float* array : arrays)
        NavFree(array);
    NavFree(data);
}

void nmSamplerDebugData::AddSample(const float* velocity, float cellSize, float penalty, float desired,
                                   float current, float side, float impact)
{
    // Samples beyond the capacity are dropped without a sign to the caller.
    if (count >= capacity)
        return;
    NavCopy(&velocities[count * 3], velocity);
    cellSizes[count] = cellSize;
    penalties[count] = penalty;
    desiredPenalties[count] = desired;
    currentPenalties[count] = current;
    sidePenalties[count] = side;
    impactPenalties[count] = impact;
    count++;
}

// Each array is stretched over its own range, so afterwards the parts no longer add up to the
// penalty and can only be compared within one array.
void nmSamplerDebugData::NormalizeSamples()
{
    NormalizeArray(penalties, count);
    NormalizeArray(desiredPenalties, count);
    NormalizeArray(currentPenalties, count);
    NormalizeArray(sidePenalties, count);
    NormalizeArray(impactPenalties, count);
}

// Maps the lowest value to 0 and the highest to 1: 2, 4, 6 become 0, 0.5, 1.
void NormalizeArray(float* values, int n)
{
    if (n < 1)
        return;
    float lo = kNavFloatMax, hi = -kNavFloatMax;
    for (int i = 0; i < n; ++i)
    {
        lo = values[i] < lo ? values[i] : lo;
        hi = values[i] > hi ? values[i] : hi;
    }
    float range = hi - lo;
    // Values that are nearly equal keep their scale, so that tiny differences are not blown up to
    // the full range; they all end close to 0.
    float scale = range > 0.001f ? 1.0f / range : 1.0f;
    for (int i = 0; i < n; ++i)
        values[i] = Clamp01((values[i] - lo) * scale);
}

// Solves a + t*u = p + s*(q - p) over x and z and accepts t and s from 0 to 1, so u is the whole
// way travelled and not just a direction. From the origin with u = (2, 0, 0), a wall at x = 1 from
// z = -1 to 1 gives t = 0.5 and s = 0.5. t may have been written even when the result is false.
bool IntersectRaySegment(const float* a, const float* u, const float* p, const float* q, float& t)
{
    float v[3], w[3];
    NavSub(v, q, p);
    NavSub(w, a, p);
    float d = u[2] * v[0] - u[0] * v[2];
    // A cross product near 0 means that the two are parallel or that u is almost zero, and counts
    // as no hit.
    if (std::fabs(d) < 0.000001f)
        return false;
    d = 1.0f / d;
    t = (v[2] * w[0] - v[0] * w[2]) * d;
    if (t < 0 || t > 1)
        return false;
    float s = (u[2] * w[0] - u[0] * w[2]) * d;
    return s >= 0 && s <= 1;
}

// ---- Sampler ----

nmVelocitySampler::nmVelocitySampler()
    : invHorizon(0)
    , invMaxSpeed(0)
    , discCapacity(0)
    , discs(nullptr)
    , discCount(0)
    , wallCapacity(0)
    , walls(nullptr)
    , wallCount(0)
{
}

nmVelocitySampler::~nmVelocitySampler()
{
    FreeTables();
}

// The object lives in a block from NavAlloc, so it must be given back through Destroy and not with
// delete. Its tables are still empty and take no disc or wall until Init.
nmVelocitySampler* nmVelocitySampler::Create()
{
    void* block = NavAlloc(sizeof(nmVelocitySampler), 0, 0);
    return block ? new (block) nmVelocitySampler() : nullptr;
}

void nmVelocitySampler::Destroy(nmVelocitySampler* sampler)
{
    if (!sampler)
        return;
    sampler->~nmVelocitySampler();
    NavFree(sampler);
}

void nmVelocitySampler::FreeTables()
{
    NavFree(discs);
    NavFree(walls);
    discs = nullptr;
    walls = nullptr;
    discCapacity = wallCapacity = discCount = wallCount = 0;
}

// Drops the earlier tables with their contents. At least one element is allocated, so a null
// pointer always means failure, while the capacity keeps the requested number.
bool nmVelocitySampler::Init(int maxDiscs, int maxWalls)
{
    FreeTables();
    discs = AllocZeroed<nmSamplerDisc>(maxDiscs > 0 ? maxDiscs : 1);
    walls = AllocZeroed<nmSamplerWall>(maxWalls > 0 ? maxWalls : 1);
    if (!discs || !walls)
    {
        FreeTables();
        return false;
    }
    discCapacity = maxDiscs;
    wallCapacity = maxWalls;
    return true;
}

// Keeps the tables, so the next query can be filled without an allocation.
void nmVelocitySampler::Reset()
{
    discCount = wallCount = 0;
}

// A disc beyond the capacity is ignored. share sets how far ScoreCandidate measures against the
// disc's velocity instead of the agent's own. direction and sideNormal stay stale until Prepare.
void nmVelocitySampler::AddDisc(const float* position, float radius, float share, const float* velocity,
                                const float* desiredVelocity)
{
    if (discCount >= discCapacity)
        return;
    nmSamplerDisc& disc = discs[discCount++];
    NavCopy(disc.position, position);
    disc.radius = radius;
    disc.share = share;
    NavCopy(disc.velocity, velocity);
    NavCopy(disc.desiredVelocity, desiredVelocity);
}

void nmVelocitySampler::AddWall(const float* p, const float* q)
{
    if (wallCount >= wallCapacity)
        return;
    nmSamplerWall& wall = walls[wallCount++];
    NavCopy(wall.p, p);
    NavCopy(wall.q, q);
}

// Derives what depends on the agent but not on the candidate, once per query: the direction to
// each disc, the side to discourage, and which walls are touched.
void nmVelocitySampler::Prepare(const float* position, const float* desiredVelocity)
{
    for (int i = 0; i < discCount; ++i)
    {
        nmSamplerDisc& disc = discs[i];
        NavSub(disc.direction, disc.position, position);
        // A disc on the agent's own position has no direction. Setting x to 1 avoids a division by
        // zero and gives it an arbitrary one.
        if (NavDot(disc.direction, disc.direction) < 0.00001f)
            disc.direction[0] = 1;
        float len = NavSqrt(NavDot(disc.direction, disc.direction));
        for (float& c : disc.direction)
            c /= len;
        float dvx = disc.desiredVelocity[0] - desiredVelocity[0], dvz = disc.desiredVelocity[2] - desiredVelocity[2];
        // The sign tells on which side the disc's desired motion passes. Seen from the other agent
        // both factors change sign, so a is the same and both take the same branch with opposite
        // directions. Their normals are then opposite, and two agents meeting head-on are pushed
        // to different sides.
        float a = dvx * disc.direction[2] - disc.direction[0] * dvz;
        if (a < 0.01f)
            NavSet(disc.sideNormal, -disc.direction[2], 0, disc.direction[0]);
        else
            NavSet(disc.sideNormal, disc.direction[2], 0, -disc.direction[0]);
    }
    for (int i = 0; i < wallCount; ++i)
    {
        float t;
        // Touching means within 0.01 units of the wall in the ground plane, as the compared
        // distance is squared.
        walls[i].touching = DistancePtSegSqr2D(position, walls[i].p, walls[i].q, t) < 0.0001f ? 1 : 0;
    }
}

// Returns false when there is nothing to score, with chosenVelocity already final: the desired
// velocity if there are no obstacles or the parameters are invalid, zero if maxSpeed is
// practically 0. In these cases the log keeps its old samples.
bool nmVelocitySampler::BeginSampling(const float* position, float maxSpeed, const float* desiredVelocity,
                                      float* chosenVelocity, const nmSamplerParams& callParams,
                                      nmSamplerDebugData* log)
{
    if (discCount == 0 && wallCount == 0)
    {
        NavCopy(chosenVelocity, desiredVelocity);
        return false;
    }
    ERROR_RETURN_IF(!callParams.IsValid(), "Velocity sampler parameters need a positive horizon and a grid side other than 1",
                    (NavCopy(chosenVelocity, desiredVelocity), false));
    // The output is cleared while the inputs are still needed, so chosenVelocity must not share
    // memory with desiredVelocity or velocity.
    NavSet(chosenVelocity, 0, 0, 0);
    if (maxSpeed < 0.00001f)
        return false;
    Prepare(position, desiredVelocity);
    params = callParams;
    invHorizon = 1.0f / params.horizonTime;
    invMaxSpeed = 1.0f / maxSpeed;
    if (log)
        log->count = 0;
    return true;
}

// Lower is better. The penalty adds the distance from the desired and the current velocity, the
// side term, the nearness of the first impact and, if weighted, the effort to reach the goal.
// BeginSampling must have run for the same query.
float nmVelocitySampler::ScoreCandidate(const float* candidate, float cellSize, const float* position, float radius,
                                        const float* velocity, const float* desiredVelocity, const float* goal,
                                        nmSamplerDebugData* log) const
{
    float tmin = params.horizonTime;
    float side = 0;
    for (int i = 0; i < discCount; ++i)
    {
        const nmSamplerDisc& disc = discs[i];
        float vab[3];
        // The candidate is measured against a blend of both velocities. A share of 1 gives the
        // plain relative velocity to the disc, 0.5 the velocity relative to the mean of the two.
        for (int k = 0; k < 3; ++k)
            vab[k] = candidate[k] - (velocity[k] + (disc.velocity[k] - velocity[k]) * disc.share);
        vab[1] = 0;
        float front = NavDot2D(disc.direction, vab) * 0.5f + 0.5f, beside = NavDot2D(disc.sideNormal, vab) * 2;
        // Only motion that goes both towards the disc and to its discouraged side costs anything,
        // as the smaller of the two values counts.
        side += Clamp01(front < beside ? front : beside);

        float s[3];
        NavSub(s, disc.position, position);
        float r = disc.radius + radius;
        // The impact times solve a*t*t - 2*b*t + c = 0, where the distance equals the sum of the
        // radii. A disc 5 units ahead with radii adding to 1 and a closing speed of 2 gives a = 4,
        // b = 10, c = 24 and times 2 and 3.
        float c = NavDot2D(s, s) - r * r;
        float a = NavDot2D(vab, vab);
        // Without relative motion there is no impact time, and a is a divisor below. The side term
        // has already been counted.
        if (a < 0.0001f)
            continue;
        float b = NavDot2D(vab, s);
        float d = b * b - a * c;
        if (d < 0)
            continue;
        float rd = NavSqrt(d);
        float htmin = (b - rd) / a, htmax = (b + rd) / a;
        // The two already overlap. Half the time since entry stands in for the impact time, which
        // favours moving out: with radii adding to 2 and the centre 1 unit away at speed 1,
        // heading in gives 0.5 and heading out 1.5.
        if (htmin < 0 && htmax > 0)
            htmin = -htmin * 0.5f;
        if (htmin >= 0 && htmin < tmin)
            tmin = htmin;
    }
    if (discCount > 0)
        side /= float(discCount);

    for (int i = 0; i < wallCount; ++i)
    {
        const nmSamplerWall& wall = walls[i];
        float htmin;
        if (wall.touching)
        {
            float sx = wall.q[0] - wall.p[0], sz = wall.q[2] - wall.p[2];
            // A touched wall blocks one side only, and the order of p and q decides which. From
            // (0, 0, 0) to (1, 0, 0), a candidate with negative z is free, while any other,
            // sliding along included, counts as an impact at time 0.
            if (-sz * candidate[0] + sx * candidate[2] < 0)
                continue;
            htmin = 0;
        }
        else
        {
            float t;
            if (!IntersectRaySegment(position, candidate, wall.p, wall.q, t))
                continue;
            // t covers one time unit of travel, so walls further off are not seen. Doubling it
            // makes a wall weigh less than a disc reached at the same time.
            htmin = 2 * t;
        }
        if (htmin < tmin)
            tmin = htmin;
    }

    float effort = 0;
    if (params.effortWeight > 0)
    {
        float speed = NavSqrt(NavDot(desiredVelocity, desiredVelocity));
        float goalDist = Dist2DXZ(position, goal);
        // Near the goal the term is left out; this also keeps speed and goalDist, both divisors,
        // away from 0.
        if (speed > 0.001f && goalDist > params.horizonTime * speed)
        {
            float ahead[3];
            for (int k = 0; k < 3; ++k)
                ahead[k] = position[k] + candidate[k] * params.horizonTime;
            float after = Dist2DXZ(ahead, goal);
            float candSq = NavDot(candidate, candidate);
            // Relates the cost over the horizon plus the remaining way to that of going straight.
            // With speed 1, horizon 2 and the goal 10 away, heading straight there gives (4 + 16)
            // / 20 = 1, standing still (2 + 20) / 20 = 1.1, each times the weight.
            effort = params.effortWeight * ((1 + candSq / (speed * speed)) * params.horizonTime + 2 * after / speed) /
                     (2 * goalDist / speed);
        }
    }

    float toDesired[3], toCurrent[3];
    NavSub(toDesired, candidate, desiredVelocity);
    NavSub(toCurrent, candidate, velocity);
    float desired = params.desiredVelocityWeight * Length2D(toDesired) * invMaxSpeed;
    float current = params.currentVelocityWeight * Length2D(toCurrent) * invMaxSpeed;
    float sideTerm = params.sideWeight * side;
    // Ranges from 10 for an impact now to about 0.91 for none within the horizon, times the
    // weight. The 0.1 keeps the divisor above 0.
    float impact = params.impactTimeWeight * (1.0f / (0.1f + tmin * invHorizon));
    float penalty = desired + current + sideTerm + impact + effort;
    // The effort has no column of its own, so the logged parts can add up to less than the
    // penalty.
    if (log)
        log->AddSample(candidate, cellSize, penalty, desired, current, sideTerm, impact);
    return penalty;
}

// Scores a square grid centred on the biased desired velocity and returns the number of candidates
// scored. If none lies within the speed limit, the zero from BeginSampling remains.
int nmVelocitySampler::SampleGrid(const float* position, float radius, float maxSpeed, const float* velocity,
                                  const float* desiredVelocity, const float* goal, float* chosenVelocity,
                                  const nmSamplerParams& callParams, nmSamplerDebugData* log)
{
    if (!BeginSampling(position, maxSpeed, desiredVelocity, chosenVelocity, callParams, log))
        return 0;
    const int side = params.gridSize;
    float cx = desiredVelocity[0] * params.velocityBias, cz = desiredVelocity[2] * params.velocityBias;
    // The cell size lets the grid reach maxSpeed * (1 - velocityBias) to each side. With maxSpeed
    // 2, bias 0.7 and side 7, cells are 0.2 wide and the grid spans 0.6 either way.
    float cs = maxSpeed * 2 * (1 - params.velocityBias) / float(side - 1);
    float half = float(side - 1) * cs * 0.5f;
    // Half a cell of tolerance keeps candidates at the rim, so the chosen speed can exceed
    // maxSpeed by that much.
    float limit = (maxSpeed + cs * 0.5f) * (maxSpeed + cs * 0.5f);
    float best = kNavFloatMax;
    int count = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            float candidate[3] = {cx + x * cs - half, 0, cz + y * cs - half};
            if (candidate[0] * candidate[0] + candidate[2] * candidate[2] > limit)
                continue;
            count++;
            float penalty = ScoreCandidate(candidate, cs, position, radius, velocity, desiredVelocity, goal, log);
            if (penalty < best)
            {
                best = penalty;
                NavCopy(chosenVelocity, candidate);
            }
        }
    return count;
}

// Scores a ring pattern, moves it to the best candidate and repeats at half the size, which gives
// a fine result with fewer samples than an equally fine grid.
int nmVelocitySampler::SampleAdaptive(const float* position, float radius, float maxSpeed, const float* velocity,
                                      const float* desiredVelocity, const float* goal, float* chosenVelocity,
                                      const nmSamplerParams& callParams, nmSamplerDebugData* log)
{
    if (!BeginSampling(position, maxSpeed, desiredVelocity, chosenVelocity, callParams, log))
        return 0;
    const int nd = Limit(params.adaptiveDivisions, 32), nr = Limit(params.adaptiveRings, 4);
    const float da = kTwoPi / float(nd);
    const float dang = std::atan2(desiredVelocity[2], desiredVelocity[0]);

    float pattern[kMaxPatternPoints * 2];
    int npat = 1;
    pattern[0] = pattern[1] = 0;
    for (int j = 0; j < nr; ++j)
    {
        // Rings run from the outermost inwards, and every second one is turned by half a step so
        // that its points fall between those of its neighbours. The defaults of 7 divisions and 3
        // rings give radii 1, 2/3 and 1/3 and 22 points with the centre.
        float r = float(nr - j) / float(nr);
        float a = dang + ((j & 1) ? 0.5f * da : 0.0f);
        for (int i = 0; i < nd; ++i, a += da)
        {
            pattern[npat * 2] = std::cos(a) * r;
            pattern[npat * 2 + 1] = std::sin(a) * r;
            npat++;
        }
    }

    float centre[3] = {desiredVelocity[0] * params.velocityBias, 0, desiredVelocity[2] * params.velocityBias};
    // With no passes the biased desired velocity is returned unscored, so obstacles have no
    // influence on it.
    if (params.adaptiveDepth == 0)
    {
        NavCopy(chosenVelocity, centre);
        return 0;
    }
    float sampleRadius = maxSpeed * (1 - params.velocityBias);
    // The small margin keeps rounding from rejecting candidates that lie right at maxSpeed.
    const float limit = (maxSpeed + 0.001f) * (maxSpeed + 0.001f);
    // Goes only into the log and does not follow the shrinking pattern.
    const float cellSize = maxSpeed / 10.0f;
    int count = 0;
    float best[3] = {0, 0, 0};
    for (int pass = 0; pass < params.adaptiveDepth; ++pass)
    {
        // The best is sought anew in each pass. The pattern's first point is its centre, so the
        // previous winner is scored again and a later pass cannot end up worse.
        NavSet(best, 0, 0, 0);
        float minimum = kNavFloatMax;
        for (int i = 0; i < npat; ++i)
        {
            float candidate[3] = {centre[0] + pattern[i * 2] * sampleRadius, 0,
                                  centre[2] + pattern[i * 2 + 1] * sampleRadius};
            if (candidate[0] * candidate[0] + candidate[2] * candidate[2] > limit)
                continue;
            count++;
            float penalty = ScoreCandidate(candidate, cellSize, position, radius, velocity, desiredVelocity, goal, log);
            if (penalty < minimum)
            {
                minimum = penalty;
                NavCopy(best, candidate);
            }
        }
        NavCopy(centre, best);
        // With maxSpeed 2 and bias 0.7 the radii are 0.6, 0.3 and 0.15 over three passes.
        sampleRadius *= 0.5f;
    }
    NavCopy(chosenVelocity, best);
    return count;
}
