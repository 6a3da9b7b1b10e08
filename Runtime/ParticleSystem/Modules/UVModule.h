#pragma once
// The texture sheet animation module: each particle's position in a sheet of tiles over its life,
// across the whole sheet or along one row, in [0, 1) with the first tile at 0.

#include <cstdint>

#include "Runtime/ParticleSystem/MinMaxCurve.h"
#include "Runtime/ParticleSystem/Modules/ParticleSystemModule.h"

class ParticleStorage;

class UVModule : public ParticleSystemModule
{
public:
    UVModule() : ParticleSystemModule(false) {}
    static const char* GetTypeString() { return "UVModule"; }
    void Update(const ParticleStorage& particles, float* outSheet, size_t first, size_t end) const;
    void GetTiles(int& x, int& y) const
    {
        x = tilesX;
        y = tilesY;
    }
    // Type to 0..1, tiles below 2 to 1, whole cycles of at least 1, row inside the sheet, the
    // constant frame to [0, 1].
    void CheckConsistency();
    template<class TransferFunction> void Transfer(TransferFunction& transfer)
    {
        ParticleSystemModule::Transfer(transfer);
        transfer.Transfer(frameOverTime, "frameOverTime");
        transfer.Transfer(tilesX, "tilesX");
        transfer.Transfer(tilesY, "tilesY");
        transfer.Transfer(animationType, "animationType");
        transfer.Transfer(rowIndex, "rowIndex");
        transfer.Transfer(cycles, "cycles");
        transfer.Transfer(randomRow, "randomRow");
    }

    MinMaxCurve frameOverTime;
    int32_t tilesX = 1;
    int32_t tilesY = 1;
    int32_t animationType = 0;
    int32_t rowIndex = 0;
    float cycles = 1.0f;
    bool randomRow = true;
};
