#pragma once
// The fixed tables behind the device answers: generation numbers by model name, language numbers
// by language code, the model's screen DPI, and numeric comparison of version texts.

// The generation number of a model name ("iPad2,5" -> 15, "iPhone6,1" -> 10001, unknown -> 0).
int DeviceGenerationForModel(const char* model);
// The language number of a preferred language ("zh-Hans" -> 6, "pt-PT" -> 28); only its first two
// characters count, without regard to case; no language or an unknown one gives 40.
int LanguageNumberForCode(const char* language);
// 160; 130 for models beginning "iPad", 167 on generation 15; times the screen scale.
float DeviceDPIForModel(const char* model, int generation, float screenScale);
// Compares version texts by their runs of digits in order ("10.2" > "9.3", "6.1.0-18-amd64" reads
// as 6.1.0.18; missing components are 0): negative, 0 or positive.
int CompareVersionTexts(const char* a, const char* b);
