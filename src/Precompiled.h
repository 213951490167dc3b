#pragma once

#include <boost/describe.hpp>
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <tsl/ordered_map.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>
