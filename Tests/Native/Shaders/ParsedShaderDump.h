#pragma once
// A text dump of a parsed shader for comparing with expected trees: one line per record, pass
// state written as the fields that differ from the root defaults.

#include <string>

#include "External/vorsel/Library/ParsedShader.h"

std::string DumpParsedShader(const Vorsel::ParserShader& shader);
