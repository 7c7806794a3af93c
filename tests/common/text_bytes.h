#pragma once

#include <string>

#include "runtime/core/text.h"

// Bytes into a Text and back, for tests that write their expectations as strings.
inline Text T(const std::string& bytes) { return Text::CopyUpToNul(bytes.data(), bytes.size()); }
inline std::string S(const Text& text) { return std::string(text.Bytes(), text.Length()); }
