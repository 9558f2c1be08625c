// Whole numbers kept by key between runs, in one file of the data directory.
#pragma once

#include <string_view>

namespace host::preferences {

int GetInt(std::string_view key);  // 0 when absent.
void SetInt(std::string_view key, int value);

}  // namespace host::preferences
