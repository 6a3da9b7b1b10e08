#pragma once
// Sampling-based obstacle avoidance: the surroundings of one agent as moving discs and wall
// segments, and the candidate velocity with the smallest penalty, laid out as a square grid or as
// rings refined over several passes. One sampler serves every agent of a crowd in turn.

#include <cstdint>

struct nmSamplerParams
{
    float velocityBias;            // fraction of the desired velocity used as sampling centre
    float desiredVelocityWeight;
    float currentVelocityWeight;
    float sideWeight;
    float impactTimeWeight;
    float effortWeight;            // 0 or less: the goal has no influence
    float horizonTime;             // seconds looked ahead
    uint8_t gridSize;              // 0: adaptive sampling, otherwise the side of the sample grid
    uint8_t adaptiveDivisions;     // samples per ring, 1..32
    uint8_t adaptiveRings;         // 1..4
    uint8_t adaptiveDepth;         // refinement passes

    nmSamplerParams();
    // Usable by the sampler: a positive finite horizon and no grid of side 1.
    bool IsValid() const;
};

struct nmSamplerDisc
{
    float position[3];
    float velocity[3];
    float radius;
    float share;            // how much of the disc's own velocity counts as its motion
    float desiredVelocity[3];
    float direction[3];     // unit vector from the sampling agent to the disc (Prepare)
    float sideNormal[3];    // x and z set by Prepare
};

struct nmSamplerWall
{
    float p[3];
    float q[3];
    uint8_t touching;       // set by Prepare
};

// The candidates of one sampling call and their penalty terms.
struct nmSamplerDebugData
{
    int32_t count;
    int32_t capacity;
    float* velocities;
    float* cellSizes;
    float* penalties;
    float* desiredPenalties;
    float* currentPenalties;
    float* sidePenalties;
    float* impactPenalties;

    // A log of capacity samples, or null when it cannot be allocated.
    static nmSamplerDebugData* Create(int capacity);
    static void Free(nmSamplerDebugData* data);

    void AddSample(const float* velocity, float cellSize, float penalty, float desired, float current, float side,
                   float impact);
    // Maps each penalty array onto 0..1.
    void NormalizeSamples();
};

class nmVelocitySampler
{
public:
    static nmVelocitySampler* Create();
    // Frees the sampler and its tables; null is ignored.
    static void Destroy(nmVelocitySampler* sampler);

    bool Init(int maxDiscs, int maxWalls);
    void Reset();
    void AddDisc(const float* position, float radius, float share, const float* velocity,
                 const float* desiredVelocity);
    void AddWall(const float* p, const float* q);

    // Both return the number of candidates evaluated and write the chosen velocity. Parameters
    // that fail nmSamplerParams::IsValid give the desired velocity and 0 (logged).
    int SampleGrid(const float* position, float radius, float maxSpeed, const float* velocity,
                   const float* desiredVelocity, const float* goal, float* chosenVelocity,
                   const nmSamplerParams& params, nmSamplerDebugData* log);
    int SampleAdaptive(const float* position, float radius, float maxSpeed, const float* velocity,
                       const float* desiredVelocity, const float* goal, float* chosenVelocity,
                       const nmSamplerParams& params, nmSamplerDebugData* log);

    int GetDiscCount() const { return discCount; }
    int GetWallCount() const { return wallCount; }
    const nmSamplerDisc& GetDisc(int i) const { return discs[i]; }
    const nmSamplerWall& GetWall(int i) const { return walls[i]; }

private:
    nmVelocitySampler();
    ~nmVelocitySampler();
    void FreeTables();
    void Prepare(const float* position, const float* desiredVelocity);
    // The common start of both layouts; false when sampling ends there.
    bool BeginSampling(const float* position, float maxSpeed, const float* desiredVelocity, float* chosenVelocity,
                       const nmSamplerParams& params, nmSamplerDebugData* log);
    float ScoreCandidate(const float* candidate, float cellSize, const float* position, float radius,
                         const float* velocity, const float* desiredVelocity, const float* goal,
                         nmSamplerDebugData* log) const;

    nmSamplerParams params;
    float invHorizon;
    float invMaxSpeed;
    int32_t discCapacity;
    nmSamplerDisc* discs;
    int32_t discCount;
    int32_t wallCapacity;
    nmSamplerWall* walls;
    int32_t wallCount;
};

// Ray a + u t against the segment p-q in 2D; t is written before the segment parameter is tested.
bool IntersectRaySegment(const float* a, const float* u, const float* p, const float* q, float& t);
// Maps values onto 0..1 by their own minimum and range (ranges up to 0.001 keep the scale 1).
void NormalizeArray(float* values, int n);
