#pragma once
// Two-level segregated fit heap managing one pool of memory. The control structure lives at the
// start of the pool; the heap is single-threaded (its owner serialises access).
//
// Laid out for 64-bit pointers: blocks are 8-byte aligned, a used block costs one 8-byte size word,
// the smallest block holds 24 bytes. The size classes are those of the 32-bit layout (lists of 4-byte
// steps below 128 bytes, 32 second-level lists per power of two, blocks below 2^30 bytes).

#include <cstddef>

typedef void* tlsf_t;
// Called for every block in address order: the address handed out, the block size, whether it is used.
typedef void (*tlsf_walker)(void* ptr, size_t size, int used, void* user);

// Smallest and largest pool that tlsf_create accepts (after rounding down to the block alignment).
size_t tlsf_pool_size_min();
size_t tlsf_pool_size_max();
// Bytes of the pool taken by the control structure and the two boundary size words.
size_t tlsf_pool_overhead();
// Smallest block a request takes.
size_t tlsf_block_size_min();

// The heap of the given memory (its address), or null, with a message on standard output, when the
// size is outside [tlsf_pool_size_min, tlsf_pool_size_max]. The memory must be 8-byte aligned.
tlsf_t tlsf_create(void* memory, size_t bytes);
void tlsf_dispose(tlsf_t heap);

void* tlsf_allocate(tlsf_t heap, size_t size);
void tlsf_release(tlsf_t heap, void* ptr);
// Grows in place when the next block is free and large enough, else moves; null on failure with
// the old block untouched. A null pointer allocates; a size of 0 frees and returns null.
void* tlsf_resize(tlsf_t heap, void* ptr, size_t size);

// Number of inconsistencies in the bitmaps, free lists and physical chain (0 when sound).
int tlsf_verify(tlsf_t heap);
// With no walker every block is printed on standard output.
void tlsf_visit_blocks(tlsf_t heap, tlsf_walker walker, void* user);
