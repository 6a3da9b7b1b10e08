#pragma once
// The machine's physical memory.

#include <cstdint>

// Megabytes of physical memory: the kernel's physical page count times the page size, else the
// total RAM of sysinfo; 0 when neither can be read. The first answer is cached.
int GetPhysicalMemoryMB();
// Whole megabytes of pages x pageSize, computed in 64 bits (machines above 64 GB do not wrap).
int MegabytesOfPages(uint64_t pages, uint64_t pageSize);
