// Libraries that nearly every file uses. Nothing of our own belongs here.
#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

// Instantiated here once instead of in every file.
inline void PrecompileCommonTemplates() {
    std::vector<std::string> texts{"a"};
    texts.push_back(texts.front() + "b");
    std::vector<int> numbers(texts.size());
    numbers.push_back(0);
    std::function<void()> action = [] {};
    action();
    (void)(glm::vec2(1) + glm::vec2(glm::vec3(1) * 2.0f - glm::vec3(glm::ivec3(1))));
}
