#pragma once
// The 128 KB chunk buffers in which a loader queues the bytes of a download, recycled through a
// process-wide pool of at most 4 spare buffers. A loader holds at most 9 buffers: the receiving
// thread waits while the loader's thread catches up.

#include <atomic>
#include <cstdint>

const int kWebStreamChunkSize = 131072;

// Null when the loader failed while the caller waited for a free buffer.
uint8_t* AcquireChunkBuffer(std::atomic<int32_t>& chunksInFlight, const std::atomic<bool>& error);
void ReleaseChunkBuffer(std::atomic<int32_t>& chunksInFlight, uint8_t* buffer);
// Spare buffers in the pool.
int GetPooledChunkBufferCount();
