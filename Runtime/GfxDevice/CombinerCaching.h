#pragma once
// The combiner-caching flag: set by the vertex-lit loop while it draws, cleared around its
// flushes and the renderables it calls. While set, the OpenGL ES 1.1 device skips re-applying
// the texture-combiner set and sheet it applied last. Main thread only.

void SetCombinerCachingAllowed();
void ClearCombinerCachingAllowed();
bool IsCombinerCachingAllowed();
