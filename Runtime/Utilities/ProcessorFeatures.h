#pragma once
// Instruction-set extensions of the processor the engine runs on, for kernels that carry a wider
// path beside the baseline one. Each answer is looked up once.

bool ProcessorHasAvx2();
// AVX2 together with fused multiply-add.
bool ProcessorHasAvx2Fma();
// The AVX-512 foundation instructions (with AVX2 and FMA).
bool ProcessorHasAvx512();
