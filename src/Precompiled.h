#pragma once

// This standard library's stable_sort calls a function that the library itself marks as deprecated.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
#include <algorithm>
#include <memory>
#pragma clang diagnostic pop

#include <boost/describe.hpp>
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <tsl/ordered_map.h>

#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>
