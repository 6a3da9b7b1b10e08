#pragma once
// The machine's physical memory.

// Megabytes of physical memory (sysinfo); 0 when it cannot be read.
int PhysicalMemoryMB();
