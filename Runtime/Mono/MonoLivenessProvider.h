#pragma once
// The real script liveness of the unused-asset collection: the managed heap's liveness walk
// (MonoLiveness) filtered to engine-object wrappers, each reported by its instance id.

// Installs the provider with the unused-asset collection; the uninstall removes it again.
void InstallMonoLivenessProvider();
void UninstallMonoLivenessProvider();
