#pragma once
// Integrating a scene that the loading thread has read: the first scene from "mainData", a scene
// replacing the current one, and a scene added to it (whose lightmaps are merged into the current
// ones). The queue holds the loaded objects, not yet registered. Main thread only.

class LoadedObjectAwakeQueue;

// The first scene (IntegrateMainData).
void IntegrateMainDataLevel(LoadedObjectAwakeQueue& queue);
void IntegrateLevel(const char* path, LoadedObjectAwakeQueue& queue);
void IntegrateAdditiveLevel(const char* path, LoadedObjectAwakeQueue& queue);

// Closes the scene file (unless held in memory) and awakes every queued object.
void FinishLevelFile(const char* path, LoadedObjectAwakeQueue& queue);
// Unused assets, caches, a managed collection and the frame-start updates after a replacing scene.
void FinishLevelLoad();
// Appends the loaded LightmapSettings' lightmaps to the current ones and destroys it.
void MergeLoadedLightmapSettings(LoadedObjectAwakeQueue& queue);
// Moves the loaded renderers' lightmap indices past the current lightmaps.
void OffsetLoadedLightmapIndices(LoadedObjectAwakeQueue& queue);
