#pragma once
// A shared library opened while the process runs instead of linked (so a run that never needs it
// does not load it, nor bind the symbols of what it brings in), kept open for the process, and its
// functions looked up by name.

#include <string>

class DynamicLibrary
{
public:
    // Opens the library by its run-time name; false, with the loader's reason in error.
    bool Open(const char* name, std::string& error);
    // Whether the process has the library already (asking loads nothing).
    static bool IsLoaded(const char* name);

    // Looks a function of the open library up; the first one absent is kept as MissingFunction.
    template<class Function> void Resolve(const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(FindSymbol(name));
    }
    // The first function Resolve did not find; empty when every one was there.
    const std::string& MissingFunction() const { return m_Missing; }

private:
    void* FindSymbol(const char* name);

    void* m_Handle = nullptr;
    std::string m_Missing;
};
