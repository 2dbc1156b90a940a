/*
 * Carries named values for custom events, with one list for each value type, so that texts,
 * integers and doubles reach the handlers with their types intact.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Quillbarn::Core::AnalyticsV2 {

template <class T>
struct CustomEventParam {
    std::string Name;
    // The braces make a number zero when no value is given.
    T Value{};
};

using CustomEventStringParam = CustomEventParam<std::string>;
using CustomEventLongParam = CustomEventParam<std::int64_t>;
using CustomEventDoubleParam = CustomEventParam<double>;

/// Builds a list of parameters of one type.
template <class TValue>
class CustomEventParamGroup {
public:
    // Keeps the order of the calls and accepts a repeated name without complaint.
    void Add(std::string name, TValue value) { list.push_back({std::move(name), std::move(value)}); }
    // Hands out the group's own list, not a copy, so the reference must not outlive the group.
    std::vector<CustomEventParam<TValue>>& ToList() { return list; }

private:
    std::vector<CustomEventParam<TValue>> list;
};

using CustomEventStringParamGroup = CustomEventParamGroup<std::string>;
using CustomEventLongParamGroup = CustomEventParamGroup<std::int64_t>;
using CustomEventDoubleParamGroup = CustomEventParamGroup<double>;

}  // namespace Quillbarn::Core::AnalyticsV2
