#pragma once
// Build settings with dynamic batching on or off, installed in their manager slot for a scope.

class BuildSettings;

struct ScopedBuildSettings
{
    explicit ScopedBuildSettings(bool dynamicBatching);
    ~ScopedBuildSettings();
    ScopedBuildSettings(const ScopedBuildSettings&) = delete;
    ScopedBuildSettings& operator=(const ScopedBuildSettings&) = delete;

    BuildSettings* settings;
};
