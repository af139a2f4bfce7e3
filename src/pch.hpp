#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/color.hpp"
#include "engine/base/event.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/base/run.hpp"
#include "engine/scene/creation.hpp"
#include "engine/scene/scene.hpp"
