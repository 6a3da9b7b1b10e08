#pragma once

// The number of processors online (at least 1).
int ProcessorCount();
