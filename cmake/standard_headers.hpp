// The standard headers that the lessons' and the exercises' programs use,
// which their builds share as one precompiled header (see
// counted_string_share_standard_headers).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>
#include <utility>
#include <vector>
