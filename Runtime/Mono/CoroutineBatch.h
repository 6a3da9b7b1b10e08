#pragma once
// The coroutines due together in a delayed-call pass are stepped by one call into the engine
// assembly's driver (TarnuEngine.CoroutineDriver), which runs MoveNext and Current itself and
// tells, in a step record per coroutine, how each continues. Waits for the next frame, for
// seconds, for the fixed step and for the end of the frame are scheduled here from the records,
// in the order the steps ran; any other yield, an ended coroutine and an exception come back at
// once and take the single-step path. Without the driver each entry runs alone. Main thread only.

// Hands the coroutine continuations of the delayed calls to the batch runner.
void UseCoroutineBatches();
