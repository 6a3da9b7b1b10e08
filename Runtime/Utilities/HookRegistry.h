#pragma once
// HookRegistry: where an area finds the hooks it calls through into subsystems built above it.
// The engine's wiring installs the engine's own hooks; a caller (a test, a tool) may install its
// own over them, and null gives the engine's back. Constant-initialised, so that it holds from
// before any static initialiser runs. Main thread only.

template<class Hooks>
class HookRegistry
{
public:
    void SetEngineHooks(Hooks* hooks) { m_Engine = hooks; }
    void SetHooks(Hooks* hooks) { m_Installed = hooks; }
    Hooks& GetHooks() const { return m_Installed != nullptr ? *m_Installed : *m_Engine; }

private:
    Hooks* m_Engine = nullptr;
    Hooks* m_Installed = nullptr;
};
