// Internal calls of TarnuEngine.Random: the engine's one generator (ScriptRandomGenerator).
#include "Runtime/ExportGenerated/EngineApiBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/ExportGenerated/ScriptRandomGenerator.h"
#include "Runtime/Math/Vector2.h"

namespace
{
// Scripts seed the generator and draw floats, ints and points in the unit circle from it. Its
// state is shared, so a repeatable sequence needs the same seed and the same order of calls. The
// signed seed is taken over modulo 2^32, so -1 seeds with 4294967295.
void Random_set_seed(int seed) { SeedScriptRandom(static_cast<uint32_t>(seed)); }
float Random_Range(float min, float max) { return ScriptRandomRange(min, max); }
int Random_RandomRangeInt(int min, int max) { return ScriptRandomRangeInt(min, max); }
// The vector goes back through the caller's storage, one coordinate at a time, so result must
// point to a valid Vector2f.
void Random_GetRandomUnitCircle(Vector2f* result) { ScriptRandomUnitCircle(result->x, result->y); }
}

void RegisterTarnuEngineRandomBindings()
{
    RegisterInternalCall("TarnuEngine.Random::set_seed", reinterpret_cast<const void*>(Random_set_seed));
    RegisterInternalCall("TarnuEngine.Random::Range", reinterpret_cast<const void*>(Random_Range));
    RegisterInternalCall("TarnuEngine.Random::RandomRangeInt", reinterpret_cast<const void*>(Random_RandomRangeInt));
    RegisterInternalCall("TarnuEngine.Random::GetRandomUnitCircle", reinterpret_cast<const void*>(Random_GetRandomUnitCircle));
}
