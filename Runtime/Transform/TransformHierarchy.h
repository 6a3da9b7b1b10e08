#pragma once
// The game objects' view of the transform hierarchy (GameObjectHierarchy): parents and children
// through their transforms, and adding a missing transform after loading. Transform's class
// initialize installs it unless another hierarchy (a test's) is installed already.

void InstallTransformHierarchy();
// Removes it again when it is the installed one.
void UninstallTransformHierarchy();
