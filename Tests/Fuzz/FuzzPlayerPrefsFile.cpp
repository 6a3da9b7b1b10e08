// The player preference file: the input becomes the store's file, which is opened (its table read
// into the cache), read by key and kind, written and saved.
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "Classes/Preferences/SQLitePlayerPrefs.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceEngineLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static const std::string path = JoinPath(FuzzScratchFolder(), "PlayerPrefs.sqlite");
    WriteScratchFile(path, bytes, size);
    {
        SQLitePlayerPrefs prefs(path);
        prefs.GetInt("level", 0);
        prefs.GetFloat("volume", 0.0f);
        prefs.GetString("name", "");
        prefs.HasKey("StatsDone");
        prefs.SetString("name", "fuzz");
        prefs.DeleteKey("level");
        prefs.Save();
    }
    unlink(path.c_str());
    return 0;
}
